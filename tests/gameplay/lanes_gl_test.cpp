// The lane symbols as CreateLaneButtons makes them for each mode, drawn on a real window: the
// waiting symbols take the colour of their mode's set (yellow in the auditions, blue in the
// concerts, keep-up and free play, orange in practice), with hit and missed pictures beside them.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/lanes.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "render/textures.h"
#include "shell/game_state.h"
#include "shell/globals.h"
#include "tables/gameplay_tables.h"
#include "tests/support/font_picture.h"
#include "tests/support/gl_test.h"
#include "tests/support/paths.h"
#include "tests/support/picture_files.h"

namespace {

const uint8_t Yellow[4] = {230, 200, 0, 255};
const uint8_t Blue[4] = {0, 0, 230, 255};
const uint8_t Orange[4] = {240, 120, 0, 255};
const uint8_t Green[4] = {0, 200, 0, 255};
const uint8_t Red[4] = {220, 0, 0, 255};

std::string HostPath(const char* gamePath) {
  std::string path = gamePath;
  for (char& c : path) c = c == '\\' ? '/' : c;
  return path;
}

class LanesGl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!testsupport::OpenGameTestWindowInFreshFolder("lanes")) return;
    const uint8_t* pending[LanePendingSetCount] = {Yellow, Blue, Orange};
    for (int lane = 0; lane < LaneCount; ++lane) {
      testsupport::WriteTgaPicture(HostPath(LaneHitTextureFiles[lane]), testsupport::SolidPicture(32, 32, Green), 32);
      testsupport::WriteTgaPicture(HostPath(LaneMissedTextureFiles[lane]), testsupport::SolidPicture(32, 32, Red), 32);
      for (int set = 0; set < LanePendingSetCount; ++set)
        testsupport::WriteTgaPicture(HostPath(LanePendingTextureFiles[set][lane]),
                                     testsupport::SolidPicture(32, 32, pending[set]), 32);
    }
  }
  static void TearDownTestSuite() { testsupport::CloseSceneTestWindow(); }
  void SetUp() override {
    TESTSUPPORT_NEED_TEST_WINDOW();
    testsupport::StartLitEmptyScene();
  }
  void TearDown() override {
    ClearScene();
    LaneSprites.clear();
    GameMode = ModeAudition1;
  }
};

TEST_F(LanesGl, WaitingSymbolsTakeTheirModesColour) {
  const struct {
    int mode;
    const uint8_t* colour;
  } cases[] = {{ModeAudition1, Yellow}, {ModeAudition3, Yellow}, {ModeConcert1, Blue}, {ModeKeepUp, Blue},
               {ModeFreePlay, Blue},    {ModePractice, Orange}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    ClearScene();
    GameMode = c.mode;
    ResetLaneState();
    CreateLaneButtons();
    ASSERT_EQ(LaneSprites.size(), 5u * LanePoolPerLane);
    // One waiting symbol of the Left lane shown on the screen, read back in its colour.
    SpriteObject* symbol = LaneSymbolSprite(LaneSprites[2 * LanePoolPerLane]);
    ASSERT_NE(symbol, nullptr);
    symbol->visible = 1;
    symbol->SetPosition(symbol->position.x, 300.0f, symbol->position.z);
    testsupport::DrawSceneFrame();
    const testsupport::PixelRgb pixel = testsupport::ReadPixel(static_cast<int>(symbol->position.x) + 16, 316);
    EXPECT_TRUE(testsupport::SameColour(pixel, c.colour)) << pixel.r << "," << pixel.g << "," << pixel.b;
    for (int lane = 0; lane < LaneCount; ++lane) {
      EXPECT_EQ(static_cast<uint32_t>(LaneSymbolSprite(LaneSprites[lane * LanePoolPerLane])->textureId),
                LanePendingTextures[lane]);
      EXPECT_NE(LaneHitTextures[lane], LanePendingTextures[lane]);
      EXPECT_NE(LaneMissedTextures[lane], LanePendingTextures[lane]);
    }
  }
}

}  // namespace
