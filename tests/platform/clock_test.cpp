#include "platform/clock.h"

#include <gtest/gtest.h>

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

TEST(RealClock, NeverGoesBackAndSleepWaits) {
  plat::UseTestClock(false);
  double start = plat::NowSeconds();
  EXPECT_GE(start, 0.0);
  plat::SleepMs(20);
  double after = plat::NowSeconds();
  EXPECT_GE(after - start, 0.019);
  EXPECT_GT(plat::ReadTimeStampCounter(), 0u);
}

}  // namespace
