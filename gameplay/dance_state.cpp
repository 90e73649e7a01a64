#include "gameplay/dance_state.h"

// Filled in by the dance state.
void DanceEnter() {}
// Filled in by the dance state.
void DanceFrame(float) {}
