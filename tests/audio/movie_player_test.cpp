// The full-window player without a display: the microsecond sleep's bookkeeping on the test
// clock, and the box when there is no game window.
#include "audio/movie_player.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/msgbox.h"

namespace {

// Runs lists of SleepMicroseconds requests on the test clock, measuring how far each call moves
// it, then checks that PlayMovie gives up when there is no game window. The sleep keeps its
// remainder in globals, so a call's result depends on the calls before it. In the last row 1000
// microseconds sleep nothing, and one more brings a 1 ms sleep.
TEST(MoviePlayer, SleepCarriesTheRestAndTheOvershootIntoTheNextCall) {
  struct Case {
    const char* what;
    std::vector<uint32_t> requests;
    std::vector<int> sleptMs;  // test-clock milliseconds each call slept
  } cases[] = {
      {"under a millisecond waits for more", {500, 500, 500, 500}, {0, 0, 1, 1}},
      {"the player's 5 ms waits", {5000, 5000, 5000, 5000, 5000}, {5, 5, 5, 5, 5}},
      {"the rest of 2.5 ms is carried", {2500, 2500, 2500}, {2, 3, 3}},
      {"the one-second blank", {1000000}, {1000}},
      {"exactly one millisecond is not slept", {1000, 1}, {0, 1}},
  };
  plat::UseTestClock(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both carries outlive a call, so without this reset one row's remainder would shift the next
    // row's expected sleeps.
    SleepOwed = 0;
    SleepOvershoot = 0;
    plat::SetTestClock(100.0);
    for (size_t i = 0; i < c.requests.size(); ++i) {
      double before = plat::NowSeconds();
      SleepMicroseconds(c.requests[i]);
      EXPECT_NEAR((plat::NowSeconds() - before) * 1000.0, c.sleptMs[i], 1e-6) << "call " << i;
    }
  }
  plat::UseTestClock(false);
}

TEST(MoviePlayer, WithoutAWindowItSaysSoAndPlaysNothing) {
  plat::CaptureMessageBoxes(true);
  plat::ClearCapturedMessageBoxes();
  // Returns 1 here, and both handles stay null because nothing was opened.
  EXPECT_EQ(PlayMovie("data//movies//fennisk.bik", 1), 1);
  std::vector<plat::CapturedBox> boxes = plat::CapturedMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Windows");
  EXPECT_EQ(boxes[0].text, "Error creating window.");
  EXPECT_EQ(boxes[0].icon, plat::BoxIcon::Stop);
  EXPECT_EQ(MovieHandle, nullptr);
  EXPECT_EQ(MovieBuffer, nullptr);
  plat::CaptureMessageBoxes(false);
}

}  // namespace
