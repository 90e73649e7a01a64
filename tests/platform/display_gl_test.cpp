/*
 * Drives the platform layer against a real screen: it probes the display, creates a window with an
 * OpenGL context, draws by clearing, polls events and tears it all down. The window, the forced
 * failure step, the captured log and the TANZORA_WINDOWED variable belong to the process, not to a
 * test object, so the fixture sets them before each test and resets them after it. Tests judge the
 * result by pixels read back, by the captured log lines and by the events that come out of
 * polling.
 */
#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/debug.h"
#include "platform/display.h"
#include "platform/input.h"
#include "tests/support/gl_test.h"

namespace {

// Holds no data of its own, since everything it prepares lives in the platform layer or the
// environment. That is why its helpers can be static.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTSUPPORT_NEED_DISPLAY();
    setenv("TANZORA_WINDOWED", "1", 1);
    plat::FailWindowCreationAt(plat::WindowStep::Ok);
    // getenv returns null only when the variable is absent, so setting PLAT_SHOW_LOG to any value,
    // even an empty one, passes false here.
    plat::CaptureDebugOutput(std::getenv("PLAT_SHOW_LOG") == nullptr);
    // Lines from an earlier test would otherwise satisfy Logged() in this one.
    plat::ClearCapturedDebugLines();
  }
  void TearDown() override {
    // The lines are printed before the window is destroyed and capture is switched off, so they
    // end with what the test itself caused.
    if (HasFailure()) {  // what the display said helps more than the assertion
      for (const std::string& line : plat::CapturedDebugLines()) std::fprintf(stderr, "  log: %s\n", line.c_str());
    }
    // Runs also when an ASSERT ended the test early or the test has already destroyed its window.
    plat::DestroyGameWindow();
    // A test that stopped halfway may have left a failure step set, which would make the next
    // test's window creation fail.
    plat::FailWindowCreationAt(plat::WindowStep::Ok);
    plat::CaptureDebugOutput(false);
    unsetenv("TANZORA_WINDOWED");
  }

  // Clears the back buffer to a colour and reads one pixel of it back.
  static std::vector<int> ClearAndRead(float r, float g, float b, int x, int y) {
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
    // No swap has taken place since the clear, so the new colour is in the back buffer and must be
    // read from there.
    glReadBuffer(GL_BACK);
    const testsupport::PixelRgb pixel = testsupport::ReadPixel(x, y);
    return {pixel.r, pixel.g, pixel.b};
  }

  // A case-sensitive substring search, so the text may stand anywhere in a captured line.
  static bool Logged(const std::string& text) {
    for (const std::string& line : plat::CapturedDebugLines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  static void DrainEvents() {
    plat::WindowEvent event;
    // The condition does the polling, so the body stays empty. The cap of 1000 ends the loop even
    // if events keep arriving.
    for (int i = 0; i < 1000 && plat::PollWindowEvent(&event); ++i) {
    }
  }
};

TEST_F(DisplayTest, WindowedContextDrawsAndReadsBack) {
  plat::DisplayInfo info = plat::ProbeDisplay();
  ASSERT_TRUE(info.available) << info.error;
  EXPECT_FALSE(info.driverName.empty());
  EXPECT_GE(plat::DesktopBitsPerPixel(), 16);

  ASSERT_EQ(plat::CreateGameWindow("Zelvane", 800, 600, 16), plat::WindowStep::Ok);
  EXPECT_TRUE(plat::HasGameWindow());
  int w = 0, h = 0;
  plat::GameWindowDrawableSize(&w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);

  GLint depthBits = 0;
  glGetIntegerv(GL_DEPTH_BITS, &depthBits);
  // A driver may grant more depth bits than needed, so this is a lower bound.
  EXPECT_GE(depthBits, 16);
  GLboolean doubleBuffered = GL_FALSE;
  glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
  EXPECT_TRUE(doubleBuffered);
  // The fixed pipeline of OpenGL 1.1 must be there.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // glGetError reports errors recorded by earlier calls too, so this also covers the two queries
  // above.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  // The bounds 8 and 247 let each channel miss its ideal 0 or 255 by up to 8.
  const std::vector<int> green = ClearAndRead(0.0f, 1.0f, 0.0f, 400, 300);
  EXPECT_LE(green[0], 8);
  EXPECT_GE(green[1], 247);
  EXPECT_LE(green[2], 8);
  // (799, 599) is the last column and row of an 800 by 600 drawable, so the drawing area must
  // reach its far corner.
  const std::vector<int> magenta = ClearAndRead(1.0f, 0.0f, 1.0f, 799, 599);
  EXPECT_GE(magenta[0], 247);
  EXPECT_LE(magenta[1], 8);
  EXPECT_GE(magenta[2], 247);
  plat::SwapGameWindow();

  // Each start-up step says what it got.
  EXPECT_TRUE(Logged("renderer"));
  EXPECT_TRUE(Logged("depth"));

  plat::DestroyGameWindow();
  EXPECT_FALSE(plat::HasGameWindow());
  plat::DestroyGameWindow();  // a second call finds nothing left to release
  // w and h still hold 800 and 600 here, so the zeros show that the call writes its outputs even
  // without a window.
  plat::GameWindowDrawableSize(&w, &h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);

  // The game retries after a failure: a window can be made again.
  ASSERT_EQ(plat::CreateGameWindow("Zelvane", 640, 480, 16), plat::WindowStep::Ok);
  const std::vector<int> blue = ClearAndRead(0.0f, 0.0f, 1.0f, 0, 0);
  EXPECT_GE(blue[2], 247);
}

TEST_F(DisplayTest, FullScreenByDefault) {
  // Undoes the fixture's setting, which has to happen before the window is created.
  unsetenv("TANZORA_WINDOWED");
  ASSERT_EQ(plat::CreateGameWindow("Zelvane", 800, 600, 16), plat::WindowStep::Ok);
  int w = 0, h = 0;
  plat::GameWindowDrawableSize(&w, &h);
  EXPECT_GE(w, 800);  // the desktop's size when the mode cannot be switched
  EXPECT_GE(h, 600);
  // Uses the reported size because the drawable may be larger than 800 by 600.
  const std::vector<int> red = ClearAndRead(1.0f, 0.0f, 0.0f, w - 1, h - 1);
  EXPECT_GE(red[0], 247);
  EXPECT_LE(red[1], 8);
  EXPECT_TRUE(Logged("full-screen"));
}

TEST_F(DisplayTest, EachFailingStepIsReportedAndLeavesNoWindow) {
  const plat::WindowStep steps[] = {plat::WindowStep::DisplayModeFailed, plat::WindowStep::WindowFailed,
                                    plat::WindowStep::ContextFailed, plat::WindowStep::MakeCurrentFailed};
  // Each round forces one step to fail and expects exactly that step as the return value. The
  // window must already be gone before DestroyGameWindow is called, which then has to cope with a
  // failed creation.
  for (plat::WindowStep step : steps) {
    plat::FailWindowCreationAt(step);
    EXPECT_EQ(plat::CreateGameWindow("Zelvane", 800, 600, 16), step) << static_cast<int>(step);
    EXPECT_FALSE(plat::HasGameWindow()) << static_cast<int>(step);
    plat::DestroyGameWindow();
  }
  // Ok means no forced failure. The creation that follows shows that the four failed attempts left
  // nothing behind that blocks a new window.
  plat::FailWindowCreationAt(plat::WindowStep::Ok);
  EXPECT_EQ(plat::CreateGameWindow("Zelvane", 800, 600, 16), plat::WindowStep::Ok);
}

TEST_F(DisplayTest, InputEventsGoToTheDevicesAndTheRestAreWindowMessages) {
  ASSERT_EQ(plat::CreateGameWindow("Zelvane", 800, 600, 16), plat::WindowStep::Ok);
  ASSERT_TRUE(plat::InitInputDevices());
  // Creating a window can queue events of its own, which would spoil the exact list compared
  // below.
  DrainEvents();
  plat::MouseEvent drop[64];
  int dropped = 0;
  // Draining may have passed input on to the devices, so both are read once to start from empty.
  plat::ReadMouse(drop, 64, &dropped);
  uint8_t keys[256];
  plat::ReadKeyboard(keys);

  SDL_Event key = {};
  key.type = SDL_KEYDOWN;
  key.key.keysym.scancode = SDL_SCANCODE_SPACE;
  SDL_PushEvent(&key);
  // SDL_PushEvent copies the event, so the same variable can carry the release after the press.
  key.type = SDL_KEYUP;
  SDL_PushEvent(&key);
  SDL_Event motion = {};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.xrel = 7;
  motion.motion.yrel = -3;
  SDL_PushEvent(&motion);
  SDL_Event button = {};
  button.type = SDL_MOUSEBUTTONDOWN;
  button.button.button = SDL_BUTTON_RIGHT;
  SDL_PushEvent(&button);
  SDL_Event resize = {};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  // 123 by 45 differs from the real 800 by 600, so the reported width reveals which source was
  // used.
  resize.window.data1 = 123;
  resize.window.data2 = 45;
  SDL_PushEvent(&resize);
  SDL_Event close = {};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&close);
  SDL_Event quit = {};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);

  plat::InjectWindowEvent({plat::WindowEventKind::Other, 0, 0});  // injected ones come first

  std::vector<plat::WindowEventKind> kinds;
  plat::WindowEvent event;
  // -1 cannot be a real width, so a missing Resize event would show.
  int resizeW = -1;
  while (plat::PollWindowEvent(&event)) {
    kinds.push_back(event.kind);
    if (event.kind == plat::WindowEventKind::Resize) resizeW = event.width;
  }
  // The key, motion and button events yield no entry. The two Close entries come from the window's
  // close event and from SDL_QUIT.
  EXPECT_EQ(kinds, (std::vector<plat::WindowEventKind>{plat::WindowEventKind::Other, plat::WindowEventKind::Resize,
                                                       plat::WindowEventKind::Close,
                                                       plat::WindowEventKind::Close}));
  EXPECT_EQ(resizeW, 800);  // the drawable's own size, not the event's numbers

  // The devices are read only after the polling loop, because polling is what hands them the SDL
  // events.
  ASSERT_TRUE(plat::ReadKeyboard(keys));
  EXPECT_EQ(keys[57], 0x80);  // the tap reached the keyboard under its scan code
  plat::MouseEvent events[16];
  int count = 0;
  EXPECT_EQ(plat::ReadMouse(events, 16, &count), plat::MouseReadResult::Ok);
  // One motion with both axes gives an x and a y event, and the button adds the third. The
  // assertion also guards the indexing below.
  ASSERT_EQ(count, 3);
  EXPECT_EQ(events[0].offset, plat::kMouseOffsetX);
  EXPECT_EQ(events[0].data, 7);
  EXPECT_EQ(events[1].offset, plat::kMouseOffsetY);
  EXPECT_EQ(events[1].data, -3);
  EXPECT_EQ(events[2].offset, plat::kMouseOffsetButton1);
  EXPECT_EQ(events[2].data, 0x80);
  plat::ReleaseInputDevices();
}

}  // namespace
