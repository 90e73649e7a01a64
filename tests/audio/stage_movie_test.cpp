// The stage's material texture loader and the song movie's image, in the parts that need no
// OpenGL: which venue plays which movie, the name substitutions, the image layout, and what
// happens when a movie or a texture cannot be had.
#include "audio/stage_movie.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include <cstring>
#include <fstream>
#include <string>

#include "gameplay/phrase_table.h"
#include "platform/debug.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "shell/app.h"
#include "tests/support/paths.h"

namespace {

TEST(StageMovie, EachVenuePlaysItsSongMovie) {
  // The index is the game mode. Modes 0 and 4 share a movie, as do 3 and 5, and the mixed
  // separators are part of the expected strings.
  const char* expected[] = {"data\\movies//velvix.bik",     "data\\movies//Starwoven.bik",
                            "data\\movies//tideborne.bik",  "data\\movies//lumoratide.bik",
                            "data\\movies//velvix.bik",     "data\\movies//lumoratide.bik",
                            "data\\movies//kett.bik"};
  for (int mode = 0; mode < 7; ++mode) EXPECT_STREQ(SongMovieForMode(mode), expected[mode]) << mode;
  for (int mode : {-1, 7, 8, 9}) EXPECT_EQ(SongMovieForMode(mode), nullptr) << mode;
}

// The name, the mode and the machine tier must all agree. Mode 7 is accepted here although
// SongMovieForMode has no movie for it, so opening the screen there ends in the message box.
TEST(StageMovie, TheScreenTakesTheMovieOnlyOnFasterMachinesOutsidePractice) {
  struct Case {
    const char* name;
    int mode;
    uint32_t tier;
    bool movie;
  } cases[] = {
      {"SCREEN1.TGA", 4, TierFast, true},   {"SCREEN1.TGA", 4, TierMedium, true},
      {"SCREEN1.TGA", 4, TierSlow, false},  {"SCREEN1.TGA", 7, TierFast, true},  // free play: the box
      {"SCREEN1.TGA", 8, TierFast, false},  {"screen1.tga", 4, TierFast, false},  // exact spelling only
      {"TILE-2.TGA", 4, TierFast, false},   {"SCREEN1.TGA", -1, TierFast, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SceneTextureIsSongMovie(c.name, c.mode, c.tier), c.movie) << c.name << " mode " << c.mode;
  EXPECT_FALSE(SceneTextureIsSongMovie(nullptr, 0, TierFast));
}

// For the screen, modes 0 to 5 share three pictures, with modes three apart getting the same one:
// 1 and 4 both read stage_concert2.tga. Modes 6 and 8 keep the material's own name, as do names
// not in the table or spelled in another case.
TEST(StageMovie, MaterialNamesAreReplacedByVenue) {
  struct Case {
    const char* name;
    int mode;
    const char* read;
  } cases[] = {
      {"SCREEN1.TGA", 0, "stage_concert1.tga"}, {"SCREEN1.TGA", 3, "stage_concert1.tga"},
      {"SCREEN1.TGA", 1, "stage_concert2.tga"}, {"SCREEN1.TGA", 4, "stage_concert2.tga"},
      {"SCREEN1.TGA", 2, "stage_concert3.tga"}, {"SCREEN1.TGA", 5, "stage_concert3.tga"},
      {"SCREEN1.TGA", 6, "SCREEN1.TGA"},        {"SCREEN1.TGA", 8, "SCREEN1.TGA"},
      {"TOLEDIT2.TGA", 2, "TOLEDIT3.tga"},      {"TILE-2.TGA", 6, "TILE-3B.tga"},
      {"TILE-2.TGA", 0, "TILE-3.tga"},          {"TILE-2.TGA", 8, "TILE-3.tga"},
      {"CHOREOG1.BMP", 3, "black-girl-1.tga"},  {"FLOOR.TGA", 3, "FLOOR.TGA"},
      {"tile-2.tga", 6, "tile-2.tga"},
  };
  for (const Case& c : cases) EXPECT_STREQ(SceneTextureName(c.name, c.mode), c.read) << c.name << " " << c.mode;
}

// Each pair is input and result. Zero stays zero and exact powers are kept, but results stop at
// 1024, so for 5000 the result is smaller than the input.
TEST(StageMovie, RoundUpToPowerOfTwo) {
  const uint32_t cases[][2] = {{0, 0},     {1, 1},     {2, 2},     {3, 4},     {4, 4},      {5, 8},
                               {17, 32},   {64, 64},   {257, 512}, {512, 512}, {513, 1024}, {600, 1024},
                               {5000, 1024}};
  for (const auto& c : cases) EXPECT_EQ(RoundUpToPowerOfTwo(c[0]), c[1]) << c[0];
}

TEST(StageMovie, ImageLayoutsOfOneTileAndOfEdgeTiles) {
  MovieImage m;
  size_t bytes = 0;
  ASSERT_TRUE(ComputeMovieImageLayout(256, 256, 256, &m, &bytes));
  EXPECT_EQ(m.tileCount, 1u);
  EXPECT_EQ(m.pitch, 768u);
  EXPECT_EQ(m.fullTilesX, 1u);
  EXPECT_EQ(m.fullTilesY, 1u);
  EXPECT_EQ(m.edgeTileWidth, 0u);
  EXPECT_EQ(m.edgeTileHeight, 0u);
  EXPECT_EQ(m.bytesPerPixel, 3u);
  EXPECT_EQ(m.surfaceIndex, 9u);
  EXPECT_EQ(bytes, 256u * 768u);

  // A row holds 300 x 3 = 900 bytes of pixels and is padded to 912. The height of 100 is below one
  // tile, so there are no full rows of tiles and all of it is remainder. The buffer is sized by
  // the rounded height of 128, not by 100.
  ASSERT_TRUE(ComputeMovieImageLayout(300, 100, 256, &m, &bytes));
  EXPECT_EQ(m.tileCount, 2u);
  EXPECT_EQ(m.pitch, 912u);
  EXPECT_EQ(m.fullTilesX, 1u);
  EXPECT_EQ(m.fullTilesY, 0u);
  EXPECT_EQ(m.remainderX, 44u);
  EXPECT_EQ(m.remainderY, 100u);
  EXPECT_EQ(m.edgeTileWidth, 64u);
  EXPECT_EQ(m.edgeTileHeight, 128u);
  EXPECT_EQ(bytes, 128u * 912u);

  // The order is width, height, tile size. A zero in any of them is refused, and so is a width of
  // 5000.
  for (auto size : {std::array<uint32_t, 3>{0, 256, 256}, {256, 0, 256}, {256, 256, 0}, {5000, 16, 256}})
    EXPECT_FALSE(ComputeMovieImageLayout(size[0], size[1], size[2], &m, &bytes)) << size[0] << "x" << size[1];
}

// Gives each test an empty folder to work in and its own settings file, with message boxes and
// debug output captured. No window is opened, so these tests stay on paths that end before a
// texture is made.
class StageMovieFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the running test's name, which keeps the tests' files apart.
    dir_ = testsupport::FreshTempDir(std::string("stage_movie_") +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Textures are looked up relative to the working directory, so the test moves into its folder
    // and must remember the way back for TearDown.
    ASSERT_NE(getcwd(oldDir_, sizeof oldDir_), nullptr);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    std::ofstream(dir_ + "/test.cfg") << "MediaRoot = " << dir_ << "/media/\n";
    plat::SetSettingsFile(dir_ + "/test.cfg");
    plat::CaptureMessageBoxes(true);
    plat::ClearCapturedMessageBoxes();
    plat::CaptureDebugOutput(true);
    std::memset(MaterialTextures, 0, sizeof MaterialTextures);
    // The mode and the tier are globals that the tests overwrite. TearDown puts them back for
    // whatever runs next in this process.
    savedMode_ = GameMode;
    savedTier_ = MachineTier;
  }
  void TearDown() override {
    GameMode = savedMode_;
    MachineTier = savedTier_;
    plat::CaptureDebugOutput(false);
    plat::CaptureMessageBoxes(false);
    plat::SetSettingsFile("");
    ASSERT_EQ(chdir(oldDir_), 0);
  }
  std::string dir_;
  char oldDir_[4096];
  int32_t savedMode_ = 0;
  uint32_t savedTier_ = 0;
};

TEST_F(StageMovieFiles, AMissingSongMovieShowsTheBoxAndLeavesTheScreenBlank) {
  MachineTier = TierFast;
  // Mode 4 names a movie whose file does not exist, while mode 7 has no movie name at all. Both
  // must end alike, with one box and nothing left half open, and the program goes on.
  for (int mode : {4, 7}) {
    SCOPED_TRACE(mode);
    GameMode = mode;
    // Boxes pile up until cleared, so without this the second mode would count two.
    plat::ClearCapturedMessageBoxes();
    char name[32] = "SCREEN1.TGA";
    CreateSceneTexture(MaterialTextures, name, 3);
    std::vector<plat::CapturedBox> boxes = plat::CapturedMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error opening foreground file...");
    EXPECT_EQ(boxes[0].icon, plat::BoxIcon::Stop);
    EXPECT_EQ(StageMovie, nullptr);
    EXPECT_EQ(StageMovieImage, nullptr);
    EXPECT_EQ(MaterialTextures[3], 0u);
    // The name is left alone on the movie path. Mode 4 would turn it into stage_concert2.tga if
    // the screen were loaded as an ordinary texture.
    EXPECT_STREQ(name, "SCREEN1.TGA");
  }
  // The box carries the library's reason, naming the venue's movie under the media root.
  GameMode = 4;
  plat::ClearCapturedMessageBoxes();
  char name[32] = "SCREEN1.TGA";
  CreateSceneTexture(MaterialTextures, name, 3);
  ASSERT_EQ(plat::CapturedMessageBoxes().size(), 1u);
  EXPECT_NE(plat::CapturedMessageBoxes()[0].text.find("media/data\\movies//velvix.bik"), std::string::npos)
      << plat::CapturedMessageBoxes()[0].text;
}

TEST_F(StageMovieFiles, AMaterialOutsideTheTableIsSkipped) {
  GameMode = 8;
  char name[32] = "TILE-2.TGA";
  // MaxMaterialTextures is the first index past the end. The name is still replaced although
  // nothing is loaded, as the check on it below shows. A real load would fail on the absent file
  // and end the program, so coming back from the call is itself proof of the skip.
  CreateSceneTexture(MaterialTextures, name, MaxMaterialTextures);  // no file either: not read
  CreateSceneTexture(MaterialTextures, name, -1);
  CreateSceneTexture(nullptr, name, 0);
  CreateSceneTexture(MaterialTextures, nullptr, 0);
  EXPECT_STREQ(name, "TILE-3.tga");
  EXPECT_TRUE(plat::CapturedMessageBoxes().empty());
}

TEST_F(StageMovieFiles, AStageTextureThatCannotBeReadEndsTheProgramWithTheFatalBox) {
  GameMode = 8;  // practice: the screen is an ordinary texture
  MachineTier = TierFast;
  char name[32] = "SCREEN1.TGA";
  // The call runs in a child process, so its exit does not end the test run and its changes to the
  // name do not come back. The pattern is matched against the child's error output, and the dot
  // after data stands for either separator.
  EXPECT_EXIT(CreateSceneTexture(MaterialTextures, name, 0), ::testing::ExitedWithCode(1),
              "TEXTURE::LoadTexture.*data.SCREEN1.TGA \\(Error #0\\)");
  // A file that is there but is no picture ends the same way.
  ASSERT_EQ(mkdir("data", 0755), 0);
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the child reads it. The directory has to exist first because a stream does not create one.
  std::ofstream("data/TILE-3.tga") << "not a picture";
  // In practice TILE-2.TGA becomes TILE-3.tga, the file just written, so this failure comes from
  // its contents and not from its absence.
  char tile[32] = "TILE-2.TGA";
  EXPECT_EXIT(CreateSceneTexture(MaterialTextures, tile, 1), ::testing::ExitedWithCode(1),
              "TEXTURE::LoadTexture.*TILE-3.tga");
}

}  // namespace
