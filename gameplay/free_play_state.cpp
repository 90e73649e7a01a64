#include "gameplay/free_play_state.h"

// Filled in by the free-play state.
void FreePlayEnter() {}
// Filled in by the free-play state.
void FreePlayFrame(float) {}
