/*
 * Checks the display layer with no screen to talk to: the probe must give a reason, window
 * creation must fail, and size queries and teardown must still work. It also checks that injected
 * window events pass through the polling queue without a window.
 */
#include "platform/display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/debug.h"

namespace {

// Without any screen the game must learn so from the probe, not run invisibly.
TEST(DisplayWithoutScreen, ProbeSaysWhyAndNoWindowIsMade) {
  // SDL_VIDEODRIVER goes too, as it could select a driver that needs no screen.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  plat::CaptureDebugOutput(true);
  plat::DisplayInfo info = plat::ProbeDisplay();
  EXPECT_FALSE(info.available) << info.driverName;
  EXPECT_NE(info.error.find("DISPLAY is not set"), std::string::npos) << info.error;
  EXPECT_EQ(plat::DesktopBitsPerPixel(), 0);
  EXPECT_EQ(plat::CreateGameWindow("Zelvane", 800, 600, 16), plat::WindowStep::WindowFailed);
  EXPECT_FALSE(plat::HasGameWindow());
  // Starting at -1 shows that the zeros are really written.
  int w = -1, h = -1;
  plat::GameWindowDrawableSize(&w, &h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  // No window was ever made, so both calls have nothing to release.
  plat::DestroyGameWindow();
  plat::DestroyGameWindow();
  plat::CaptureDebugOutput(false);
}

TEST(DisplayWithoutScreen, InjectedWindowEventsComeOutInOrder) {
  plat::InjectWindowEvent({plat::WindowEventKind::Resize, 640, 480});
  plat::InjectWindowEvent({plat::WindowEventKind::Other, 0, 0});
  plat::InjectWindowEvent({plat::WindowEventKind::Close, 0, 0});
  std::vector<plat::WindowEvent> got;
  plat::WindowEvent event;
  while (got.size() < 10 && plat::PollWindowEvent(&event)) got.push_back(event);
  // Must hold before got is indexed. The loop's cap of 10 lets surplus events show up as a wrong
  // size.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].kind, plat::WindowEventKind::Resize);
  EXPECT_EQ(got[0].width, 640);
  EXPECT_EQ(got[0].height, 480);
  EXPECT_EQ(got[1].kind, plat::WindowEventKind::Other);
  EXPECT_EQ(got[2].kind, plat::WindowEventKind::Close);
}

}  // namespace
