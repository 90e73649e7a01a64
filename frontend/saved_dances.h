// Text of the saved-dances list, drawn by the scene between its sprite layers.
#pragma once

void DrawDanceList();       // the save-dance screen
void DrawDanceListLower();  // the load screen
