#include "platform/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class TestClock : public ::testing::Test {
 protected:
  void SetUp() override { plat::UseTestClock(true); }
  void TearDown() override {
    plat::UseTestClock(false);
    plat::SetTestClock(0);
    plat::SetTestCounterHz(1e9);
  }
};

TEST_F(TestClock, MovesOnlyWhenToldAndSleepAdvancesIt) {
  plat::SetTestClock(2.5);
  EXPECT_DOUBLE_EQ(plat::NowSeconds(), 2.5);
  EXPECT_EQ(plat::TimeMs(), 2500u);
  EXPECT_DOUBLE_EQ(plat::NowSeconds(), 2.5);
  plat::SleepMs(1000);  // the one-second CPU measurement takes no real time
  EXPECT_EQ(plat::TimeMs(), 3500u);
  plat::AdvanceTestClock(0.0015);
  EXPECT_EQ(plat::TimeMs(), 3501u);  // milliseconds are whole, rounded down
}

TEST_F(TestClock, CounterFollowsTheTestFrequency) {
  // The game's speed tier: counter ticks over one second, divided down to MHz.
  plat::SetTestCounterHz(901e6);
  plat::SetTestClock(10);
  uint64_t before = plat::ReadTimeStampCounter();
  plat::SleepMs(1000);
  uint64_t ticks = plat::ReadTimeStampCounter() - before;
  EXPECT_NEAR(static_cast<double>(ticks), 901e6, 1.0);
}

TEST_F(TestClock, MillisecondsWrapAsA32BitCounter) {
  plat::SetTestClock(4294967.296 + 1.0);  // 2^32 ms plus one second
  EXPECT_EQ(plat::TimeMs(), 1000u);
}

TEST_F(TestClock, SleepUntilNeverMovesTheClockBack) {
  plat::SetTestClock(5.0);
  plat::SleepUntil(5.25);
  EXPECT_DOUBLE_EQ(plat::NowSeconds(), 5.25);
  plat::SleepUntil(1.0);  // already past: returns at once
  EXPECT_DOUBLE_EQ(plat::NowSeconds(), 5.25);
}

// Frames of a given cost start on the 60 Hz grid of the first frame, whatever their cost up to
// a whole slot, and a frame more than a slot late starts a new grid instead of a catch-up burst.
TEST_F(TestClock, FramePacerKeepsFramesOnTheirSlotsWithoutDrift) {
  struct Case {
    const char* what;
    double work;             // seconds each frame takes after its start
    int frames;
    double firstGap;         // between the first two frame starts
    double lastStart;        // start of the last frame, counted from the first
  };
  const double slot = 1.0 / 60.0;
  const Case cases[] = {
      {"idle frames", 0.0, 601, slot, 10.0},
      {"frames of 7 ms", 0.007, 601, slot, 10.0},
      {"frames of 16.6 ms", 0.0166, 601, slot, 10.0},
      {"frames of 25 ms (late, never more than a slot)", 0.025, 5, 0.025, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::SetTestClock(3.0);
    plat::FramePacer pacer(60.0);
    std::vector<double> starts;
    for (int i = 0; i < c.frames; ++i) {
      starts.push_back(pacer.WaitForFrameSlot());
      EXPECT_DOUBLE_EQ(starts.back(), plat::NowSeconds());
      plat::AdvanceTestClock(c.work);
    }
    EXPECT_NEAR(starts[1] - starts[0], c.firstGap, 1e-9);
    EXPECT_NEAR(starts.back() - starts[0], c.lastStart, 1e-9);
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], std::min(slot, c.work) - 1e-9);
  }
}

TEST_F(TestClock, FramePacerStartsAfreshAfterALongFrameAndOnRestart) {
  const double slot = 1.0 / 60.0;
  plat::SetTestClock(1.0);
  plat::FramePacer pacer(60.0);
  pacer.WaitForFrameSlot();
  plat::AdvanceTestClock(0.4);  // a loading hitch
  EXPECT_DOUBLE_EQ(pacer.WaitForFrameSlot(), 1.4);
  EXPECT_NEAR(pacer.WaitForFrameSlot(), 1.4 + slot, 1e-9);  // the new grid, not a burst
  plat::AdvanceTestClock(0.005);
  pacer.Restart();
  EXPECT_NEAR(pacer.WaitForFrameSlot(), 1.4 + slot + 0.005, 1e-9);
  EXPECT_NEAR(pacer.WaitForFrameSlot(), 1.4 + 2 * slot + 0.005, 1e-9);
}

TEST(RealClock, NeverGoesBackAndSleepWaits) {
  plat::UseTestClock(false);
  double start = plat::NowSeconds();
  EXPECT_GE(start, 0.0);
  plat::SleepMs(20);
  double after = plat::NowSeconds();
  EXPECT_GE(after - start, 0.019);
  EXPECT_GT(plat::ReadTimeStampCounter(), 0u);
  const double target = plat::NowSeconds() + 0.01;
  plat::SleepUntil(target);
  EXPECT_GE(plat::NowSeconds(), target);
}

}  // namespace
