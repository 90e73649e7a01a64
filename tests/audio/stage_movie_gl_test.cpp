// The song movie on the stage screen with a real OpenGL context: the grey tile it starts as, the
// venue's movie opened for the screen material, one upload per decoded frame while the dance
// state's frame loops it, a movie larger than the image, and the ordinary material textures.
#include "audio/stage_movie.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "audio/movie_player.h"
#include "gameplay/dance.h"
#include "gameplay/judge.h"
#include "gameplay/lanes.h"
#include "gameplay/phrase_table.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/display.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "shell/app.h"
#include "shell/globals.h"
#include "tests/support/gl_test.h"
#include "tests/support/movie_fixtures.h"
#include "tests/support/paths.h"
#include "tests/support/picture_files.h"

namespace {

using testsupport::FrameColour;
using testsupport::TestMovie;
using testsupport::Rgb;

// Reads level 0 of the texture back as packed RGB, three bytes a pixel in GL's row order, with the
// size asked of GL rather than assumed. It leaves the texture bound, and callers rely on that when
// they query its filter straight afterwards.
std::vector<uint8_t> TextureRgb(uint32_t texture, int* width = nullptr, int* height = nullptr) {
  GLint w = 0, h = 0;
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  // GL pads packed rows to four bytes by default: a row five pixels wide would take 16 bytes
  // instead of 15 and overrun the vector. Alignment 1 keeps rows as tight as the size computed
  // above.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  if (!rgb.empty()) glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  if (width) *width = w;
  if (height) *height = h;
  return rgb;
}

// An empty read-back counts as a mismatch, so a texture without storage cannot pass as a uniform
// colour.
bool AllOf(const std::vector<uint8_t>& rgb, Rgb c) {
  for (size_t i = 0; i + 2 < rgb.size(); i += 3)
    if (rgb[i] != c.r || rgb[i + 1] != c.g || rgb[i + 2] != c.b) return false;
  return !rgb.empty();
}

class StageMovieGl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Debug capture starts only if the window opened; without one, the check at the top of SetUp
    // deals with each test.
    if (testsupport::OpenTestWindow("stage movie")) plat::CaptureDebugOutput(true);
  }
  static void TearDownTestSuite() { testsupport::CloseTestWindow(); }
  void SetUp() override {
    TESTSUPPORT_NEED_TEST_WINDOW();
    ASSERT_TRUE(folder_.Enter("stage_movie_gl_"));
    // The media root is given as an absolute path, while the fixtures are written relative to the
    // folder just entered; both lead to the same media directory.
    ASSERT_TRUE(testsupport::UseMediaRootSettings(folder_.Path() + "/test.cfg", folder_.Path() + "/media/"));
    plat::CaptureMessageBoxes(true);
    plat::ClearCapturedMessageBoxes();
    // With the test clock on, movie frames fall due only as a test advances the time, so the
    // pacing checks do not depend on the machine's speed.
    plat::UseTestClock(true);
    plat::SetTestClock(20.0);
    // Zero stands for a slot with no texture. Clearing the table lets a test tell whether
    // CreateSceneTexture filled its slot.
    std::memset(MaterialTextures, 0, sizeof MaterialTextures);
    savedMode_ = GameMode;
    savedTier_ = MachineTier;
    // glGetError hands back one recorded error per call, so it is drained here; the checks at the
    // end of a test then see only that test's errors.
    while (glGetError() != GL_NO_ERROR) {
    }
  }
  void TearDown() override {
    // As the dance does when it ends.
    if (StageMovie) BinkClose(StageMovie);
    // These globals outlive the fixture. Nulling them keeps the next test from finding, or
    // TearDown from closing again, something already released.
    StageMovie = nullptr;
    FreeMovieImage(StageMovieImage);
    StageMovieImage = nullptr;
    if (StageMovieContext) CloseMovie(StageMovieContext);
    StageMovieContext = nullptr;
    GameMode = savedMode_;
    MachineTier = savedTier_;
    plat::UseTestClock(false);
    plat::CaptureMessageBoxes(false);
    plat::SetSettingsFile("");
    ASSERT_TRUE(folder_.Leave());
  }
  // A failed ASSERT here returns only from this helper, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void WriteSongMovie(const std::string& name, TestMovie clip) {
    std::string error;
    ASSERT_TRUE(testsupport::WriteMovie("media/data/movies/" + name, clip, &error)) << error;
  }
  // The dance state's dancing phase with nothing due: one chart slot far off and no move to
  // ask for, so that each DanceFrame only steps the song movie.
  static void StartDancing() {
    // The resets run before the assignments, so nothing they clear can undo the values set below.
    ResetLaneState();
    ResetChartState();
    MoveQueue.length = 1;
    MoveQueue.ids[0] = 3;
    MoveQueue.times[0] = 1e9f;
    NextMoveTime = 1e9f;
    ReplayFlag = 0;
    PauseMenuState = PauseNone;
    FinaleState = FinaleOff;
    DancePhase = PhaseDancing;
    StateTime = 0.0f;
  }
  static void StopDancing() {
    ResetChartState();
    ResetLaneState();
    DancePhase = PhaseLeadIn;
    StateTime = 0.0f;
  }
  // One frame of the dance with the song movie on.
  static void DanceFrameWithMovie(double dt) {
    // The clock moves by the same step the dance frame is given, and moves first, so a movie frame
    // that falls due within this step can be shown in it.
    plat::AdvanceTestClock(dt);
    DanceFrame(static_cast<float>(dt));
  }

  testsupport::TestFolder folder_;
  int32_t savedMode_ = 0;
  uint32_t savedTier_ = 0;
};

TEST_F(StageMovieGl, TheImageStartsAsGreyTilesOfTheRightSizes) {
  MovieImage* image = CreateMovieImage(GetWindowGLContext(), 256, 256, 0, 256);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->tileCount, 1u);
  EXPECT_NE(image->tileNames[0], 0u);
  EXPECT_EQ(image->dirty, 0u);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(image->pixels) % 8, 0u);
  // 256 rows of 256 pixels at three bytes each make 256 * 768 bytes. The fill value 0x33 is 51,
  // the grey expected in the texture below.
  for (size_t i = 0; i < 256u * 768u; ++i) ASSERT_EQ(image->pixels[i], 0x33) << i;
  int w = 0, h = 0;
  std::vector<uint8_t> texels = TextureRgb(image->tileNames[0], &w, &h);
  EXPECT_EQ(w, 256);
  EXPECT_EQ(h, 256);
  EXPECT_TRUE(AllOf(texels, {51, 51, 51}));
  GLint filter = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
  EXPECT_EQ(filter, GL_NEAREST);
  FreeMovieImage(image);

  // With tiles at most 256 wide, 300 pixels split into 256 and a remainder of 44. Tile sides are
  // powers of two, so 44 becomes 64 and the height of 100 becomes 128.
  image = CreateMovieImage(nullptr, 300, 100, 0, 256);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->tileCount, 2u);
  TextureRgb(image->tileNames[0], &w, &h);
  EXPECT_EQ(w, 256);
  EXPECT_EQ(h, 128);
  TextureRgb(image->tileNames[1], &w, &h);
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 128);
  FreeMovieImage(image);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(StageMovieGl, TheScreenOpensTheVenuesMovieAndUploadsOncePerDecodedFrame) {
  GameMode = 4;  // Concert 2
  // The tier matters as much as the mode: on a slow machine the same material in this mode loads a
  // still picture, and no movie would be opened.
  MachineTier = TierFast;
  TestMovie clip;
  clip.width = clip.height = 256;
  clip.frames = 6;
  clip.framesPerSecond = 10;
  ASSERT_NO_FATAL_FAILURE(WriteSongMovie("velvix.bik", clip));

  // The upload counter is compared by difference, because earlier tests may already have raised
  // it.
  uint32_t uploads = MovieImageUploadCount();
  char name[32] = "SCREEN1.TGA";
  CreateSceneTexture(MaterialTextures, name, 5);
  EXPECT_TRUE(plat::CapturedMessageBoxes().empty());
  ASSERT_NE(StageMovie, nullptr);
  ASSERT_NE(StageMovieImage, nullptr);
  EXPECT_NE(StageMovieContext, nullptr);
  EXPECT_EQ(MaterialTextures[5], 0u) << "the screen keeps no material texture";
  EXPECT_STREQ(name, "SCREEN1.TGA");
  // Frame numbers count from 1, so 2 means that opening the screen has already decoded the first
  // frame and stepped on.
  EXPECT_EQ(StageMovie->frameNumber, 2u);
  EXPECT_EQ(MovieImageUploadCount(), uploads + 1);
  const uint32_t texture = StageMovieImage->tileNames[0];
  EXPECT_TRUE(AllOf(TextureRgb(texture), FrameColour(0))) << "the first frame is on the screen before the stage draws";

  // Three seconds of dancing at 60 frames a second: the 0.6-second movie loops several times.
  StartDancing();
  // A frame of no time (the pause menu's) steps no movie.
  const uint32_t before = StageMovie->frameNumber;
  uploads = MovieImageUploadCount();
  DanceFrameWithMovie(0.0);
  EXPECT_EQ(StageMovie->frameNumber, before);
  EXPECT_EQ(MovieImageUploadCount(), uploads);
  std::vector<uint32_t> shown;
  int run = 0;  // game frames the latest movie frame has been up
  const std::vector<uint8_t> first = TextureRgb(texture);
  // FrameOfColour turns a texel back into a frame index counted from 0. Seeding onScreen from the
  // texture keeps the first pass from expecting an upload for a frame that is already up.
  int onScreen = testsupport::FrameOfColour({first[0], first[1], first[2]});
  for (int frame = 0; frame < 180; ++frame) {
    uploads = MovieImageUploadCount();
    DanceFrameWithMovie(1.0 / 60.0);
    ASSERT_EQ(DancePhase, PhaseDancing) << "frame " << frame;
    std::vector<uint8_t> texels = TextureRgb(texture);
    int index = testsupport::FrameOfColour({texels[0], texels[1], texels[2]});
    ASSERT_GE(index, 0) << "frame " << frame;
    ASSERT_LT(index, 6) << "frame " << frame;
    ASSERT_TRUE(AllOf(texels, FrameColour(index))) << "frame " << frame;
    // A movie frame goes up once, in the game frame that first shows it.
    ASSERT_EQ(MovieImageUploadCount(), uploads + (index != onScreen ? 1 : 0)) << "frame " << frame;
    onScreen = index;
    uint32_t number = static_cast<uint32_t>(index) + 1;
    if (shown.empty() || shown.back() != number) {
      // Movie frames 2 to 6, the last one too, stay up for their tenth of a second: 6 game
      // frames (the first, decoded again as the movie starts over, may go by sooner).
      if (shown.size() >= 2 && shown.back() != 1) {
        // run counts the game frames since the previous change, including the one that showed it.
        // At 60 a second a tenth is 6; one either way allows for rounding in the summed steps. The
        // first entry is left out because it was up before counting began.
        EXPECT_GE(run, 5) << "movie frame " << shown.back() << " before game frame " << frame;
        EXPECT_LE(run, 7) << "movie frame " << shown.back() << " before game frame " << frame;
      }
      shown.push_back(number);
      run = 0;
    }
    ++run;
  }
  // A drop in the number is a loop and must go from 6 to 1; other changes must be steps of one.
  // Three seconds hold about five passes of 0.6 seconds, so asking for three loops leaves room.
  int loops = 0;
  for (size_t i = 1; i < shown.size(); ++i) {
    if (shown[i] < shown[i - 1]) {
      EXPECT_EQ(shown[i - 1], 6u);
      EXPECT_EQ(shown[i], 1u);
      ++loops;
    } else {
      EXPECT_EQ(shown[i], shown[i - 1] + 1) << "no frame skipped at 60 game frames a second";
    }
  }
  EXPECT_GE(loops, 3);
  StopDancing();

  // Without a new decode nothing is uploaded: what is in the texture stays.
  std::vector<uint8_t> marker(256 * 256 * 3, 200);
  // Painting the texture directly makes a stray upload visible, since it would put the movie's
  // picture back over the 200 grey. The 768-byte rows need no padding under GL's unpack
  // alignments.
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, 256, GL_RGB, GL_UNSIGNED_BYTE, marker.data());
  uploads = MovieImageUploadCount();
  BlitMovieImage(StageMovieImage, 0, 0, 1, 1, 1);
  EXPECT_EQ(MovieImageUploadCount(), uploads);
  EXPECT_TRUE(AllOf(TextureRgb(texture), {200, 200, 200}));
  GLint bound = 0;
  BlitMovieImage(StageMovieImage, 0, 0, 1, 1, 1);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<uint32_t>(bound), texture) << "the tile stays bound";
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(StageMovieGl, ASongMovieLargerThanTheImageIsCutToIt) {
  GameMode = 6;  // keep-up
  MachineTier = TierMedium;
  TestMovie clip;
  clip.width = 320;
  clip.height = 320;
  clip.frames = 2;
  // Red and green carry the pixel's own coordinates, and blue marks the columns beyond the image.
  // Column 300 has the same red as column 44 (300 & 0xFF), so only blue, 250 against 10, shows
  // that a pixel spilled over from the right.
  clip.pixel = [](int, int x, int y) {
    return Rgb{static_cast<uint8_t>(x & 0xFF), static_cast<uint8_t>(y & 0xFF), static_cast<uint8_t>(x >= 256 ? 250 : 10)};
  };
  ASSERT_NO_FATAL_FAILURE(WriteSongMovie("kett.bik", clip));
  char name[32] = "SCREEN1.TGA";
  CreateSceneTexture(MaterialTextures, name, 0);
  ASSERT_NE(StageMovieImage, nullptr);
  std::vector<uint8_t> texels = TextureRgb(StageMovieImage->tileNames[0]);
  ASSERT_EQ(texels.size(), 256u * 256u * 3u);
  for (int y : {0, 1, 200, 255}) {
    for (int x : {0, 128, 255}) {
      // Rows are 256 pixels wide in the texture, not the movie's 320: x 128, y 200 is at byte (200
      // * 256 + 128) * 3 = 153984. Green equal to y also shows that the rows are neither shifted
      // nor flipped.
      const uint8_t* p = &texels[(static_cast<size_t>(y) * 256 + x) * 3];
      EXPECT_EQ(p[0], x) << x << "," << y;
      EXPECT_EQ(p[1], y) << x << "," << y;
      EXPECT_EQ(p[2], 10) << x << "," << y;
    }
  }
}

TEST_F(StageMovieGl, OtherMaterialsLoadTheirPicturesUnderTheirVenueNames) {
  const uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
  testsupport::TestPicture picture = testsupport::TwoBandPicture(8, 4, red, blue);
  // The files hold the same picture, so the pixels cannot tell which one was read; the name left
  // in the buffer does.
  for (const char* file : {"SCREEN1.TGA", "stage_concert2.tga", "TILE-3B.tga", "black-girl-1.tga"})
    ASSERT_TRUE(testsupport::WriteTgaPicture(std::string("data/") + file, picture, 24)) << file;
  struct Case {
    const char* material;
    int mode;
    uint32_t tier;
    const char* read;
  } cases[] = {
      {"SCREEN1.TGA", 8, TierFast, "SCREEN1.TGA"},         // practice: a still screen
      {"SCREEN1.TGA", 4, TierSlow, "stage_concert2.tga"},  // slow machine in Concert 2
      {"SCREEN1.TGA", 6, TierSlow, "SCREEN1.TGA"},
      {"TILE-2.TGA", 6, TierFast, "TILE-3B.tga"},
      {"CHOREOG1.BMP", 1, TierFast, "black-girl-1.tga"},  // read by the TGA reader whatever the name
  };
  // Each case takes a slot of its own, still zero from SetUp, so a texture from the case before
  // cannot satisfy the check.
  int index = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    GameMode = c.mode;
    MachineTier = c.tier;
    // CreateSceneTexture writes the name of the picture it chose back into this buffer, so it must
    // be writable and have room for a name longer than the material's, such as stage_concert2.tga.
    char name[32];
    std::strcpy(name, c.material);
    CreateSceneTexture(MaterialTextures, name, index);
    EXPECT_STREQ(name, c.read);
    ASSERT_NE(MaterialTextures[index], 0u);
    int w = 0, h = 0;
    std::vector<uint8_t> texels = TextureRgb(MaterialTextures[index], &w, &h);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 4);
    std::set<uint32_t> colours;
    // Each texel is packed as 0xRRGGBB. Exactly two values in the set means the bands arrived
    // without blended or stray colours.
    for (size_t i = 0; i + 2 < texels.size(); i += 3) colours.insert(texels[i] << 16 | texels[i + 1] << 8 | texels[i + 2]);
    EXPECT_EQ(colours, (std::set<uint32_t>{0xFF0000u, 0x0000FFu}));
    GLint filter = 0;
    // TextureRgb left this texture bound. Material pictures are filtered linearly, unlike the
    // movie tiles, which use GL_NEAREST.
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, GL_LINEAR);
    ++index;
  }
  // Three of the cases use the screen material, yet practice mode and the slow tier must not open
  // a movie.
  EXPECT_EQ(StageMovie, nullptr);
  EXPECT_TRUE(plat::CapturedMessageBoxes().empty());
}

}  // namespace
