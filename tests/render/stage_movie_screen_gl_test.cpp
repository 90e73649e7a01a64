// The song movie on the audition stage's screen through a real dance in the placeholder
// installation: after every dancing frame the screen texture holds, pixel for pixel and row for
// row, the picture of the movie frame the dance is showing, as the movie's own decoder gives it,
// through the movie's loop back to its first frame; and each movie frame goes up once.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "audio/stage_movie.h"
#include "gameplay/dance.h"
#include "platform/video.h"
#include "shell/globals.h"
#include "tests/support/dance_harness.h"
#include "tests/support/dance_session.h"

namespace {

constexpr int Side = 256;

std::vector<uint8_t> TextureRgb(uint32_t texture) {
  std::vector<uint8_t> rgb(static_cast<size_t>(Side) * Side * 3);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  return rgb;
}

// The first pixel where two pictures differ, or -1.
long FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return static_cast<long>(i / 3);
  return a.size() == b.size() ? -1 : 0;
}

class StageMovieScreenGl : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(dancesession::Open());
    opened_ = true;
    savedTier_ = MachineTier;
  }
  void TearDown() override {
    plat::CloseVideo(reference_);
    MachineTier = savedTier_;
    if (opened_) dancesession::Close();
  }
  bool opened_ = false;
  uint32_t savedTier_ = 0;
  plat::Video* reference_ = nullptr;
};

TEST_F(StageMovieScreenGl, TheScreenHoldsTheShownMovieFrameExactlyThroughTheLoop) {
  MachineTier = TierMedium;  // the song movie plays on the stage's screen
  dancesession::StartDance(ModeAudition1);
  ASSERT_TRUE(dancesession::RunToPhase(PhaseDancing));
  ASSERT_NE(StageMovie, nullptr);
  ASSERT_NE(StageMovieImage, nullptr);
  const uint32_t texture = StageMovieImage->tileNames[0];
  const int frameCount = static_cast<int>(StageMovie->frameCount);
  ASSERT_GT(frameCount, 2);

  // The same movie opened on its own, for the pictures the screen must show.
  std::string error;
  const std::string path = std::string(GetMediaRoot()) + SongMovieForMode(ModeAudition1);
  reference_ = plat::OpenVideo(path.c_str(), nullptr, &error);
  ASSERT_NE(reference_, nullptr) << error;
  std::vector<uint8_t> expected(static_cast<size_t>(Side) * Side * 3);

  // Past the end of the movie and into its second round, frame by frame.
  const int frames = static_cast<int>(64.0 * (frameCount + 10) / StageMovie->framesPerSecond);
  int previous = -1, changes = 0, loops = 0;
  const uint32_t uploadsBefore = MovieImageUploadCount();
  for (int frame = 0; frame < frames && CurrentState == StateDance; ++frame) {
    dancesession::Frame(dancesession::FrameDt, dancetest::KeysDueThisFrame(dancesession::FrameDt, 2.0f));
    ASSERT_EQ(DancePhase, PhaseDancing) << "frame " << frame;
    const int shown = plat::DecodedVideoFrame(StageMovie->video);
    ASSERT_GE(shown, 0) << "frame " << frame;
    if (shown != previous) {
      if (previous >= 0) {
        if (shown < previous) {
          EXPECT_EQ(previous, frameCount - 1) << "frame " << frame;
          EXPECT_EQ(shown, 0) << "the movie starts again from its first frame";
          ++loops;
        } else {
          EXPECT_EQ(shown, previous + 1) << "no movie frame skipped at 64 frames a second";
        }
      }
      ++changes;
      ASSERT_TRUE(plat::DecodeVideoFrame(reference_, shown));
      ASSERT_TRUE(plat::CopyVideoFrameRgb(reference_, expected.data(), Side * 3, Side, Side, 0, 0));
      previous = shown;
    }
    const long differs = FirstDifference(TextureRgb(texture), expected);
    ASSERT_EQ(differs, -1) << "movie frame " << shown << " differs at pixel (" << differs % Side << ", "
                           << differs / Side << ") after dance frame " << frame;
  }
  EXPECT_EQ(loops, 1);
  EXPECT_GE(changes, frameCount + 1);
  // A movie frame shows for about four game frames; it goes up once, when it first shows (the
  // first change seen may be the frame already up when the dancing began).
  const uint32_t uploads = MovieImageUploadCount() - uploadsBefore;
  EXPECT_GE(uploads, static_cast<uint32_t>(changes - 1));
  EXPECT_LE(uploads, static_cast<uint32_t>(changes));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
