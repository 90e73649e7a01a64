// The lead-in countdown of a dance (3, 2, 1, GO) and the keep-up performer's face.
#pragma once
#include <cstdint>

// Armed (1) by the dance's enter handler, one per picture: 3, 2, 1, GO.
extern int32_t CountDownCues[4];

void ShowCountDown3();
void ShowCountDown2();
void ShowCountDown1();
void ShowCountDownGo();
