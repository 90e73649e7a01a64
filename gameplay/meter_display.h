// The dance meter on screen: eleven pictures (objects 19 to 29 of a dance scene, object 19 + n
// for the value n); showing a value moves its picture on screen and parks the other ten.
#pragma once

constexpr int FirstMeterObject = 19;
constexpr int MeterLevels = 11;  // values 0 to 10

// Any n outside 0 to 10 parks all eleven (11 hides the meter).
void ShowMeterLevel(int n);
