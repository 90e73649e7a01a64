// Time for the game: a monotonic clock counted from program start, sleep, and the processor's
// time-stamp counter. Tests switch to a test clock that only moves when told to.
#pragma once
#include <cstdint>

namespace plat {

// Seconds since program start (monotonic, never goes back).
double NowSeconds();
// Milliseconds since program start: the game's timeGetTime().
uint32_t TimeMs();
// Milliseconds since the machine started (wraps after 49.7 days): a clock that, unlike the
// program's own, reads differently at every run. The test clock does not move it.
uint32_t MsSinceBoot();
// Blocks the thread; under the test clock it advances the test clock instead.
void SleepMs(uint32_t ms);
// The time-stamp counter. Under the test clock: test seconds times TestCounterHz.
uint64_t ReadTimeStampCounter();

// Test seam.
void UseTestClock(bool on);
void SetTestClock(double seconds);
void AdvanceTestClock(double seconds);
void SetTestCounterHz(double hz);  // default 1e9

}  // namespace plat
