// Leaving the game: the quit confirmation, then the exit movie and the credits roll.
#pragma once
#include <cstdint>

extern int32_t CreditsFrameCount;   // credits frames handled; the first three do not count time
extern int32_t CreditsFadeStarted;  // the music fade-out has been started

// Tests: the credits as at the start of a run.
void ResetCreditsForTest();
