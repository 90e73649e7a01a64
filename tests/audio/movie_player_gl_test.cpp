// The full-window movie player in a real window: every frame shown in order and read back from
// the screen, the 640 by 480 offset, the blanking swaps, Esc, a missing file, and movies whose
// frame count is 0 or wrong.
#include "audio/movie_player.h"

#include <GL/gl.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "audio/sound_layer.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "shell/app.h"
#include "shell/input.h"
#include "tests/support/gl_test.h"
#include "tests/support/movie_fixtures.h"
#include "tests/support/paths.h"

// Last, for the window readback only: X's headers define names like None.
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef None

namespace {

using testsupport::FrameColour;
using testsupport::TestMovie;
using testsupport::Rgb;

// The screen's pixel at (x, y) counted from the top left: what the X server shows in the game
// window after the player's swaps (read from the window itself; llvmpipe under Xvfb gives no
// front buffer to glReadPixels). libX11 is reached at run time, as SDL reaches it.
Rgb ScreenPixel(int x, int y) {
  using GetImageFn = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
  using SyncFn = int (*)(Display*, Bool);
  static void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
  static auto getImage = x11 ? reinterpret_cast<GetImageFn>(dlsym(x11, "XGetImage")) : nullptr;
  static auto sync = x11 ? reinterpret_cast<SyncFn>(dlsym(x11, "XSync")) : nullptr;
  Display* display = glXGetCurrentDisplay();
  GLXDrawable window = glXGetCurrentDrawable();
  EXPECT_TRUE(getImage && sync && display && window) << "cannot read the window's pixels";
  if (!getImage || !sync || !display || !window) return {1, 2, 3};
  glFinish();
  sync(display, False);
  XImage* image = getImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return {1, 2, 3};
  unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)};
}

bool Near(Rgb a, Rgb b) { return std::abs(a.r - b.r) <= 4 && std::abs(a.g - b.g) <= 4 && std::abs(a.b - b.b) <= 4; }
const Rgb kBlack = {0, 0, 0};

// What the frame hook saw.
struct Seen {
  std::vector<uint32_t> frames;  // lastFrameNumber after each shown frame
  std::vector<Rgb> centre;       // the screen at (400, 300) then
  std::vector<bool> sound;
  int escAfter = 0;              // taps Esc after this many frames (0: never)
  int lieAfterFirst = -1;        // the movie's count is set to this after the first frame
  std::vector<size_t> streams;
} seen;

void Hook(const BinkMovie* movie) {
  seen.frames.push_back(movie->lastFrameNumber);
  seen.centre.push_back(ScreenPixel(400, 300));
  seen.sound.push_back(movie->hasSound);
  seen.streams.push_back(AudioEngine ? AudioEngine->StreamCount() : 0);
  if (seen.frames.size() == 1 && seen.lieAfterFirst >= 0)
    const_cast<BinkMovie*>(movie)->frameCount = static_cast<uint32_t>(seen.lieAfterFirst);
  bool tap = seen.escAfter > 0 && static_cast<int>(seen.frames.size()) == seen.escAfter;
  if (tap || seen.frames.size() > 200) {  // a player that never ends is stopped (and fails below)
    plat::InjectKey(DIK_ESCAPE, true);
    plat::InjectKey(DIK_ESCAPE, false);
  }
}

class MoviePlayerGl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!testsupport::OpenTestWindow("movies")) return;
    glViewport(0, 0, 800, 600);
    plat::CaptureDebugOutput(true);
  }
  static void TearDownTestSuite() {
    testsupport::CloseTestWindow();
    plat::CaptureDebugOutput(false);
  }
  void SetUp() override {
    TESTSUPPORT_NEED_TEST_WINDOW();
    ASSERT_TRUE(folder_.Enter("movie_player_gl_"));
    dir_ = folder_.Path();
    ASSERT_TRUE(testsupport::UseMediaRootSettings(dir_ + "/test.cfg", dir_ + "/media/"));
    plat::CaptureMessageBoxes(true);
    plat::ClearCapturedMessageBoxes();
    ASSERT_TRUE(InitDirectInput());
    plat::ResetInjectedInput();
    PollKeyboard();  // every key up, whatever an earlier test left
    plat::UseTestClock(true);  // the one-second blank and the frame waits pass at once
    plat::SetTestClock(50.0);
    seen = Seen();
    SetMovieFrameHook(Hook);
    GeForceDriver = 0;
    SwapCount = 10;
  }
  void TearDown() override {
    SetMovieFrameHook(nullptr);
    plat::UseTestClock(false);
    plat::ResetInjectedInput();
    ReleaseDirectInput();
    plat::CaptureMessageBoxes(false);
    plat::SetSettingsFile("");
    ASSERT_TRUE(folder_.Leave());
  }
  void Write(const std::string& path, const TestMovie& clip) {
    std::string error;
    ASSERT_TRUE(testsupport::WriteMovie(path, clip, &error)) << error;
  }

  testsupport::TestFolder folder_;
  std::string dir_;
};

TEST_F(MoviePlayerGl, ShowsEveryFrameInOrderCentredAndLeavesTheLastOnScreen) {
  TestMovie clip;
  clip.width = 640;
  clip.height = 480;
  clip.frames = 8;
  ASSERT_NO_FATAL_FAILURE(Write("data/movies/fennisk.bik", clip));
  EXPECT_EQ(PlayMovie("data//movies//fennisk.bik", 1), 0);
  EXPECT_TRUE(plat::CapturedMessageBoxes().empty());
  ASSERT_EQ(seen.frames, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  for (size_t i = 0; i < seen.centre.size(); ++i)
    EXPECT_TRUE(Near(seen.centre[i], FrameColour(static_cast<int>(i)))) << "frame " << i + 1 << ": " << int(seen.centre[i].r) << "," << int(seen.centre[i].g) << "," << int(seen.centre[i].b);
  // Two blanking swaps from an even count, then one swap per frame.
  EXPECT_EQ(SwapCount, 10u + 2u + 8u);
  EXPECT_TRUE(Near(ScreenPixel(400, 300), FrameColour(7)));
  EXPECT_TRUE(Near(ScreenPixel(81, 61), FrameColour(7)));
  EXPECT_TRUE(Near(ScreenPixel(718, 538), FrameColour(7)));
  EXPECT_TRUE(Near(ScreenPixel(78, 300), kBlack)) << "left of the centred movie";
  EXPECT_TRUE(Near(ScreenPixel(400, 58), kBlack)) << "above the centred movie";
  EXPECT_TRUE(Near(ScreenPixel(400, 542), kBlack)) << "below the centred movie";
  EXPECT_EQ(MovieHandle, nullptr);
  EXPECT_EQ(MovieBuffer, nullptr);
}

TEST_F(MoviePlayerGl, AMovieOfAnotherHeightStartsAtTheTopLeft) {
  TestMovie clip;
  clip.width = 320;
  clip.height = 240;
  clip.frames = 2;
  ASSERT_NO_FATAL_FAILURE(Write("media/data/movies/Zelvane_VV03.bik", clip));
  EXPECT_EQ(PlayMovie("data//movies//Zelvane_VV03.bik", 0), 0);  // under the media root
  ASSERT_EQ(seen.frames.size(), 2u);
  EXPECT_TRUE(Near(ScreenPixel(2, 2), FrameColour(1)));
  EXPECT_TRUE(Near(ScreenPixel(318, 238), FrameColour(1)));
  EXPECT_TRUE(Near(ScreenPixel(322, 100), kBlack));
  EXPECT_TRUE(Near(ScreenPixel(400, 300), kBlack));
}

TEST_F(MoviePlayerGl, EscSkipsTheMovieAndIsNotSeenAfterwards) {
  TestMovie clip;
  clip.frames = 10;
  ASSERT_NO_FATAL_FAILURE(Write("data/movies/Zelvane_Exit.bik", clip));
  // Pressed during the movie: it stops after the frame on screen.
  seen.escAfter = 3;
  EXPECT_EQ(PlayMovie("data//movies//Zelvane_Exit.bik", 1), 0);
  EXPECT_EQ(seen.frames, (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_NE(KeyState[DIK_ESCAPE], InputPressed) << "the player consumed the press";
  PollKeyboard();  // the next frame of the game: Esc is up again

  // Held when the blank second ends: closed before the first frame.
  seen = Seen();
  SwapCount = 20;
  plat::InjectKey(DIK_ESCAPE, true);
  EXPECT_EQ(PlayMovie("data//movies//Zelvane_Exit.bik", 1), 0);
  plat::InjectKey(DIK_ESCAPE, false);
  EXPECT_TRUE(seen.frames.empty());
  EXPECT_EQ(SwapCount, 22u) << "the two blanking swaps only";
  EXPECT_EQ(MovieHandle, nullptr);
}

TEST_F(MoviePlayerGl, TheBlankingSwapsFollowTheCountsParityAndTheDriver) {
  TestMovie clip;
  clip.frames = 1;
  ASSERT_NO_FATAL_FAILURE(Write("data/movies/qjxlogo_url.bik", clip));
  struct Case {
    uint32_t before;
    int32_t geForce;
    uint32_t after;
  } cases[] = {
      {1000001, 0, 2}, {5, 0, 6}, {4, 0, 6}, {5, 1, 7}, {4, 1, 6}, {5, -1, 7}, {1000000, 0, 1000002},
  };
  for (const Case& c : cases) {
    SwapCount = c.before;
    GeForceDriver = c.geForce;
    plat::InjectKey(DIK_ESCAPE, true);  // no frames: only the blanking swaps count
    EXPECT_EQ(PlayMovie("data//movies//qjxlogo_url.bik", 1), 0);
    plat::InjectKey(DIK_ESCAPE, false);
    PollKeyboard();
    EXPECT_EQ(SwapCount, c.after) << c.before << " with driver " << c.geForce;
  }
}

TEST_F(MoviePlayerGl, AMovieThatDoesNotOpenShowsTheLibrarysReason) {
  EXPECT_EQ(PlayMovie("data//movies//Zelvane_VV07.bik", 0), 3);
  std::vector<plat::CapturedBox> boxes = plat::CapturedMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Bink Error");
  EXPECT_EQ(boxes[0].icon, plat::BoxIcon::Stop);
  EXPECT_NE(boxes[0].text.find(dir_ + "/media/data//movies//Zelvane_VV07.bik"), std::string::npos) << boxes[0].text;
  EXPECT_EQ(MovieHandle, nullptr);
  EXPECT_TRUE(plat::HasGameWindow());
  EXPECT_EQ(SwapCount, 10u) << "nothing was blanked";

  std::ofstream("notamovie.bik") << "plain text";
  plat::ClearCapturedMessageBoxes();
  EXPECT_EQ(PlayMovie("notamovie.bik", 1), 3);
  ASSERT_EQ(plat::CapturedMessageBoxes().size(), 1u);
  EXPECT_EQ(plat::CapturedMessageBoxes()[0].caption, "Bink Error");
}

TEST_F(MoviePlayerGl, APathLongerThanItsBufferIsRefusedNotCut) {
  // The path cut to the player's 255 characters names a movie of its own: it must not play.
  const std::string folder = "data//movies//";
  const std::string root = dir_ + "/media/";
  const std::string name = folder + std::string(300 - root.size() - folder.size(), 'v') + ".bik";
  const std::string cut = (root + name).substr(0, 255);
  ASSERT_GT(cut.size(), root.size() + folder.size());
  TestMovie clip;
  clip.frames = 2;
  ASSERT_NO_FATAL_FAILURE(Write(cut, clip));
  plat::ClearCapturedDebugLines();
  EXPECT_EQ(PlayMovie(name.c_str(), 0), 3);
  EXPECT_TRUE(seen.frames.empty());
  EXPECT_EQ(SwapCount, 10u);
  bool told = false;
  for (const std::string& line : plat::CapturedDebugLines()) told = told || line.find("longer than 255") != std::string::npos;
  EXPECT_TRUE(told);
}

TEST_F(MoviePlayerGl, AFrameCountOfZeroOrAWrongOneDoesNotHoldThePlayer) {
  TestMovie none;
  none.frames = 0;
  ASSERT_NO_FATAL_FAILURE(Write("data/movies/empty.bik", none));
  EXPECT_EQ(PlayMovie("data//movies//empty.bik", 1), 0);
  EXPECT_EQ(seen.frames.size(), 1u) << "one black frame, then the end";

  TestMovie five;
  five.frames = 5;
  ASSERT_NO_FATAL_FAILURE(Write("data/movies/five.bik", five));
  struct Case {
    int count;     // what the movie claims after its first frame
    size_t shown;  // frames the player shows before it ends
  } cases[] = {{1000, 6}, {0, 2}, {3, 3}};
  for (const Case& c : cases) {
    seen = Seen();
    seen.lieAfterFirst = c.count;
    EXPECT_EQ(PlayMovie("data//movies//five.bik", 1), 0);
    EXPECT_EQ(seen.frames.size(), c.shown) << "claimed " << c.count;
    EXPECT_LE(seen.frames.back(), 5u);
    EXPECT_TRUE(Near(ScreenPixel(32, 24), FrameColour(static_cast<int>(seen.frames.back()) - 1)));
  }
}

TEST_F(MoviePlayerGl, TheMoviesSoundPlaysThroughTheGamesEngine) {
  UseSilentMixer(true);
  ASSERT_TRUE(InitSoundSystem());
  size_t streamsBefore = AudioEngine->StreamCount();
  TestMovie clip;
  clip.frames = 3;
  clip.withSound = true;
  ASSERT_NO_FATAL_FAILURE(Write("data/movies/Zelvane_Intro.bik", clip));
  EXPECT_EQ(PlayMovie("data//movies//Zelvane_Intro.bik", 1), 0);
  ASSERT_EQ(seen.sound.size(), 3u);
  EXPECT_TRUE(seen.sound[0]);
  EXPECT_EQ(seen.streams[0], streamsBefore + 1);
  EXPECT_EQ(AudioEngine->StreamCount(), streamsBefore) << "the sound leaves with the movie";
  ShutdownSoundSystem();
  UseSilentMixer(false);
}

}  // namespace
