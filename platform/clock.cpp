/*
 * Time comes from one of two sources: the steady clock, measured from a start point fixed once, or
 * a test value moved by the setters and by the sleep calls. NowSeconds picks the source for
 * TimeMs, SleepUntil and the frame pacer, so under the test clock a paced run goes through the
 * same slot arithmetic without real waiting.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

#include <time.h>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace plat {

namespace {
using SteadyClock = std::chrono::steady_clock;
// Taken at the first use at the latest, whatever the order in which the program's globals start.
SteadyClock::time_point ProgramStart() {
  static const SteadyClock::time_point start = SteadyClock::now();
  return start;
}
[[maybe_unused]] const SteadyClock::time_point programStartAtLoad = ProgramStart();  // the clock starts at load
bool testClock = false;
double testSeconds = 0.0;
double testCounterHz = 1e9;
}  // namespace

double NowSeconds() {
  if (testClock) return testSeconds;
  return std::chrono::duration<double>(SteadyClock::now() - ProgramStart()).count();
}

// Wraps after 49.7 days, as the system's millisecond counter does.
uint32_t TimeMs() {
  const double ms = NowSeconds() * 1000.0;
  // Going through 64 bits makes the wrap well defined: 4294967297 ms gives 1, while a double that
  // large cast straight to 32 bits is undefined. A test clock set below zero reads 0.
  return ms > 0.0 ? static_cast<uint32_t>(static_cast<uint64_t>(ms)) : 0u;
}

uint32_t MsSinceBoot() {
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0 && clock_gettime(CLOCK_MONOTONIC, &now) != 0) return 0;
  const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);
}

void SleepMs(uint32_t ms) {
  if (testClock) {
    testSeconds += ms * 0.001;
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SleepUntil(double seconds) {
  if (testClock) {
    if (testSeconds < seconds) testSeconds = seconds;
    return;
  }
  const double wait = seconds - NowSeconds();
  if (wait <= 0.0) return;
  // An absolute deadline, so a delay between reading the clock and going to sleep does not
  // lengthen the wait.
  std::this_thread::sleep_until(ProgramStart() + std::chrono::duration_cast<SteadyClock::duration>(
                                                     std::chrono::duration<double>(seconds)));
}

// A rate of zero or less gives a period of 0: the slot is then the anchor itself, and frames start
// without waiting.
FramePacer::FramePacer(double hz) : period_(hz > 0.0 ? 1.0 / hz : 0.0) {}

void FramePacer::Restart() { slots_ = 0; }

double FramePacer::WaitForFrameSlot() {
  const double now = NowSeconds();
  if (slots_ == 0) {
    anchor_ = now;
    slots_ = 1;
    return now;
  }
  const double slot = anchor_ + static_cast<double>(slots_) * period_;
  if (now < slot) {
    SleepUntil(slot);
    ++slots_;
    return NowSeconds();
  }
  // At 50 Hz with the anchor at 10.0 and slots_ at 3, the slot is 10.06. A frame at 10.07 starts
  // at once and the next slot stays 10.08; one at 10.09 becomes the new anchor.
  if (now - slot >= period_) {
    anchor_ = now;  // more than a whole frame behind: count afresh from here
    slots_ = 1;
    return now;
  }
  ++slots_;
  return now;
}

uint64_t ReadTimeStampCounter() {
  if (testClock) return static_cast<uint64_t>(testSeconds * testCounterHz);
#if defined(__x86_64__) || defined(__i386__)
  return __rdtsc();
#else
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now() - ProgramStart()).count());
#endif
}

void UseTestClock(bool on) { testClock = on; }
void SetTestClock(double seconds) { testSeconds = seconds; }
void AdvanceTestClock(double seconds) { testSeconds += seconds; }
void SetTestCounterHz(double hz) { testCounterHz = hz; }

}  // namespace plat
