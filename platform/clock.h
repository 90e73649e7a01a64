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
// Blocks until the clock reads `seconds` (returns at once when it already does); under the test
// clock it moves the test clock there instead.
void SleepUntil(double seconds);
// The time-stamp counter. Under the test clock: test seconds times TestCounterHz.
uint64_t ReadTimeStampCounter();

// Frame pacing: frames start at most `hz` times a second. Each frame's slot is counted from the
// first frame, so sleeps that run a little long never add up into drift. A frame that comes
// later than its slot starts at once; one more than a whole slot late starts a new count, so the
// game never races to catch up on frames it did not draw.
class FramePacer {
 public:
  explicit FramePacer(double hz = 60.0);
  // Sleeps until the next frame may start, and returns the time it starts at.
  double WaitForFrameSlot();
  void Restart();  // the next frame starts at once and begins a new count
  double Period() const { return period_; }

 private:
  double period_;
  double anchor_ = 0.0;  // the slot that began the count
  uint64_t slots_ = 0;   // slots since the anchor (0: no frame yet)
};

// Test seam.
void UseTestClock(bool on);
void SetTestClock(double seconds);
void AdvanceTestClock(double seconds);
void SetTestCounterHz(double hz);  // default 1e9

}  // namespace plat
