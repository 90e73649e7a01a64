// The game's video library without a window: frame numbers from 1, the held picture past the
// end, the song movie's loop by writing 0, a count the file does not keep, and the copy cut to
// the caller's rows.
#include "audio/video_library.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/debug.h"
#include "tests/support/movie_fixtures.h"
#include "tests/support/paths.h"

namespace {

using testsupport::FrameColour;
using testsupport::TestMovie;
using testsupport::Rgb;

class VideoLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::CaptureDebugOutput(true);
    dir_ = testsupport::FreshTempDir(std::string("video_library_") +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    BinkClose(movie_);
    plat::UseTestClock(false);
    plat::CaptureDebugOutput(false);
  }
  BinkMovie* OpenWritten(const TestMovie& clip, uint32_t flags = BinkOpenSongMovie) {
    std::string path = dir_ + "/movie.bik", error;
    EXPECT_TRUE(testsupport::WriteMovie(path, clip, &error)) << error;
    movie_ = BinkOpen(path.c_str(), flags);
    EXPECT_TRUE(movie_) << BinkGetError();
    return movie_;
  }
  // The held picture's colour at (1, 1), through a copy like the song movie's.
  Rgb Held() {
    std::vector<uint8_t> rgb(64 * 3 * 48);
    EXPECT_EQ(BinkCopyToBuffer(movie_, rgb.data(), 64 * 3, 48, 0, 0, BinkSurfaceRgb24), 1);
    return {rgb[64 * 3 + 3], rgb[64 * 3 + 4], rgb[64 * 3 + 5]};
  }
  static bool Same(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

  std::string dir_;
  BinkMovie* movie_ = nullptr;
};

TEST_F(VideoLibrary, FramesCountFromOneAndTheSongMovieLoopsByWritingZero) {
  TestMovie clip;
  clip.frames = 6;
  ASSERT_TRUE(OpenWritten(clip));
  EXPECT_EQ(movie_->width, 64u);
  EXPECT_EQ(movie_->height, 48u);
  EXPECT_EQ(movie_->frameCount, 6u);
  EXPECT_EQ(movie_->frameNumber, 1u);
  EXPECT_EQ(movie_->lastFrameNumber, 0u);
  EXPECT_FALSE(movie_->hasSound);
  for (uint32_t n = 1; n <= 6; ++n) {
    ASSERT_EQ(BinkDoFrame(movie_), 1) << n;
    EXPECT_EQ(movie_->lastFrameNumber, n);
    EXPECT_TRUE(Same(Held(), FrameColour(n - 1))) << n;
    EXPECT_EQ(BinkGetRects(movie_, BinkSurfaceRgb24), 1);
    EXPECT_EQ(movie_->frameRects[0].width, 64);
    BinkNextFrame(movie_);
  }
  // Past the last frame: nothing new, the last picture stays, the number runs on.
  EXPECT_EQ(movie_->frameNumber, 7u);
  EXPECT_EQ(BinkDoFrame(movie_), 0);
  EXPECT_EQ(BinkGetRects(movie_, BinkSurfaceRgb24), 0);
  EXPECT_TRUE(Same(Held(), FrameColour(5)));
  EXPECT_GT(movie_->frameNumber, movie_->frameCount);
  // What the dance does to loop it.
  movie_->frameNumber = 0;
  movie_->lastFrameNumber = 0;
  ASSERT_EQ(BinkDoFrame(movie_), 1);
  EXPECT_TRUE(Same(Held(), FrameColour(0)));
  BinkNextFrame(movie_);
  ASSERT_EQ(BinkDoFrame(movie_), 1);
  EXPECT_TRUE(Same(Held(), FrameColour(0))) << "frame 0 is frame 1: the loop shows it twice";
  BinkNextFrame(movie_);
  ASSERT_EQ(BinkDoFrame(movie_), 1);
  EXPECT_TRUE(Same(Held(), FrameColour(1)));
}

TEST_F(VideoLibrary, ACountLargerThanTheFileIsLoweredToWhatIsThere) {
  TestMovie clip;
  clip.frames = 4;
  ASSERT_TRUE(OpenWritten(clip));
  movie_->frameCount = 1000;  // as a file that claims more than it holds
  int shown = 0;
  while (BinkDoFrame(movie_) && shown < 1000) {
    ++shown;
    BinkNextFrame(movie_);
  }
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(movie_->frameCount, 4u);
  EXPECT_GT(movie_->frameNumber, movie_->frameCount);  // so the dance's loop test fires
}

TEST_F(VideoLibrary, TheCopyStaysInsideTheCallersRows) {
  // A song movie larger than the stage's 256 by 256 image: without a width the copy would run
  // 320 pixels into every 256-pixel row and past the end of the image.
  TestMovie clip;
  clip.width = 320;
  clip.height = 300;
  clip.frames = 1;
  clip.pixel = [](int, int x, int y) { return Rgb{static_cast<uint8_t>(x & 0xFF), static_cast<uint8_t>(y & 0xFF),
                                                  static_cast<uint8_t>(x >= 256 ? 250 : 10)}; };
  ASSERT_TRUE(OpenWritten(clip));
  ASSERT_EQ(BinkDoFrame(movie_), 1);
  const int pitch = 768, rows = 256;
  std::vector<uint8_t> image(pitch * rows + 4096, 0x33);
  ASSERT_EQ(BinkCopyToBuffer(movie_, image.data(), pitch, rows, 0, 0, BinkSurfaceRgb24), 1);
  for (size_t i = pitch * rows; i < image.size(); ++i) ASSERT_EQ(image[i], 0x33) << "written past the image at " << i;
  for (int y : {0, 1, 128, 255}) {
    for (int x : {0, 100, 255}) {
      const uint8_t* p = &image[y * pitch + x * 3];
      EXPECT_EQ(p[0], x) << x << "," << y;
      EXPECT_EQ(p[1], y) << x << "," << y;
      EXPECT_EQ(p[2], 10) << "a pixel from right of column 256 landed at " << x << "," << y;
    }
  }
  // A layout the library does not make writes nothing.
  std::vector<uint8_t> other(pitch * rows, 0x33);
  EXPECT_EQ(BinkCopyToBuffer(movie_, other.data(), pitch, rows, 0, 0, 3), 0);
  EXPECT_EQ(other[0], 0x33);
}

TEST_F(VideoLibrary, WaitSaysWhenTheCurrentFrameIsDue) {
  TestMovie clip;
  clip.frames = 5;
  clip.framesPerSecond = 10;
  ASSERT_TRUE(OpenWritten(clip));
  plat::UseTestClock(true);
  plat::SetTestClock(3.0);
  EXPECT_EQ(BinkWait(movie_), 0);
  BinkNextFrame(movie_);
  EXPECT_EQ(BinkWait(movie_), 1);
  plat::AdvanceTestClock(0.099);
  EXPECT_EQ(BinkWait(movie_), 1);
  plat::AdvanceTestClock(0.002);
  EXPECT_EQ(BinkWait(movie_), 0);
}

TEST_F(VideoLibrary, FailuresLeaveATextForTheErrorBox) {
  EXPECT_EQ(BinkOpen((dir_ + "/absent.bik").c_str(), BinkOpenFullWindow), nullptr);
  EXPECT_NE(std::string(BinkGetError()).find("absent.bik"), std::string::npos) << BinkGetError();
  EXPECT_EQ(BinkOpen(nullptr, BinkOpenFullWindow), nullptr);
  EXPECT_STRNE(BinkGetError(), "");
  // No game window in this program: no window buffer either.
  EXPECT_EQ(BinkBufferOpen(800, 600, 0), nullptr);
  EXPECT_STRNE(BinkBufferGetError(), "");
  // Calls on nothing do nothing.
  EXPECT_EQ(BinkDoFrame(nullptr), 0);
  BinkNextFrame(nullptr);
  BinkClose(nullptr);
  BinkBufferClose(nullptr);
}

}  // namespace
