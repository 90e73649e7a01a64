#include "gameplay/countdown.h"

int32_t CountDownCues[4] = {0, 0, 0, 0};

// Filled in by the countdown of the dance state.
void ShowCountDown3() {}
void ShowCountDown2() {}
void ShowCountDown1() {}
void ShowCountDownGo() {}
