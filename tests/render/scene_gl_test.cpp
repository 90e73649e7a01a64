// The whole scene drawn on a real OpenGL window and read back: the four passes in id order
// (3-D world, layer -1, text, layer 0, layer 1), the camera's view, and scenes without a camera.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "gameplay/dance_state.h"
#include "gameplay/phrase_table.h"
#include "platform/debug.h"
#include "platform/display.h"
#include "platform/msgbox.h"
#include "render/dance_camera.h"
#include "render/font.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "shell/app.h"
#include "shell/game_state.h"
#include "shell/gl_window.h"
#include "tests/support/font_picture.h"
#include "tests/support/gl_test.h"
#include "tests/support/paths.h"

namespace {

const uint8_t Red[4] = {255, 0, 0, 255};
const uint8_t Green[4] = {0, 255, 0, 255};
const uint8_t Blue[4] = {0, 0, 255, 255};
const uint8_t Yellow[4] = {255, 255, 0, 255};
const uint8_t Magenta[4] = {255, 0, 255, 255};
const uint8_t White[4] = {255, 255, 255, 255};

using Rgb = testsupport::PixelRgb;

class SceneGl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!testsupport::OpenGameTestWindow("scene")) return;
    const std::string dir = testsupport::FreshTempDir("scene_gl");
    if (chdir(dir.c_str()) != 0) return;
    const uint8_t* colours[] = {Red, Green, Blue, Yellow, Magenta, White};
    const char* names[] = {"red", "green", "blue", "yellow", "magenta", "white"};
    for (int i = 0; i < 6; ++i) {
      testsupport::WriteTgaPicture("data/" + std::string(names[i]) + ".tga",
                                   testsupport::SolidPicture(64, 64, colours[i]), 24);
    }
    testsupport::WriteFontPicture("Data/font_small.tga");
    BuildFont();
    InstallGameHooks();  // the dance score is the game's overlay
  }
  static void TearDownTestSuite() {
    ClearScene();
    KillFont();
    testsupport::CloseTestWindow();
  }
  void SetUp() override {
    TESTSUPPORT_NEED_TEST_WINDOW();
    ASSERT_NE(FontTexture, 0u);
    plat::CaptureMessageBoxes(true);
    CurrentState = StateHub;
    PauseMenuState = PauseNone;
    ClearScene();
    AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
    ApplyLights(0.0f);
  }
  void TearDown() override {
    ClearScene();
    CurrentState = StateHub;
    plat::CaptureMessageBoxes(false);
  }

  static SpriteObject* Sprite(int id, const char* file, int mode, float x, float y, float z, float word = 3.09f) {
    ObjectDescriptor row{};
    row.kind = KindSprite;
    row.spriteMode = mode;
    row.x = x;
    row.y = y;
    row.z = z;
    row.scale = word;
    row.fileName = file;
    return static_cast<SpriteObject*>(CreateSceneObject(row, id));
  }
  static DanceCamera* Camera() { return static_cast<DanceCamera*>(CreateSceneObject(ObjectDescriptor{}, 0)); }
  static void Frame() { testsupport::DrawSceneFrame(); }
  static Rgb Pixel(int x, int y) { return testsupport::ReadPixel(x, y); }
  static bool Is(Rgb p, const uint8_t c[4]) { return testsupport::SameColour(p, c); }
};

TEST_F(SceneGl, LayersDrawInPassOrderWhateverTheirIds) {
  Camera();
  // Ids run against the layers: layer 1 lowest, the world sprite highest.
  Sprite(1, "data//blue.tga", SpriteScreen, 200, 200, 1);
  Sprite(2, "data//green.tga", SpriteScreen, 150, 150, 0);
  Sprite(3, "data//red.tga", SpriteScreen, 100, 100, -1);
  Sprite(4, "data//yellow.tga", SpriteScreen, 500, 100, 0);   // two of layer 0:
  Sprite(5, "data//magenta.tga", SpriteScreen, 530, 130, 0);  // the higher id on top
  Sprite(6, "data//white.tga", SpriteScreen, 600, 400, 0.5f);  // no such layer
  Sprite(7, "data//white.tga", SpriteWorld, 0, 0, -15, 5.0f);  // the world, under everything
  Sprite(8, "data//red.tga", SpriteScreen, 400, 300, -1);
  Frame();
  const struct {
    int x, y;
    const uint8_t* colour;
  } expected[] = {
      {110, 110, Red},    {160, 160, Green}, {210, 210, Blue},  {180, 180, Green}, {230, 230, Blue},
      {520, 120, Yellow}, {540, 140, Magenta}, {410, 310, Red},  {390, 290, White},
  };
  for (const auto& e : expected) EXPECT_TRUE(Is(Pixel(e.x, e.y), e.colour)) << e.x << "," << e.y;
  EXPECT_TRUE(testsupport::IsBlack(Pixel(620, 420))) << "a sprite of z 0.5 shows in no pass";
}

TEST_F(SceneGl, ScreenSpritesAtTheEdgesShowWhatLiesOnScreenAndOnesOffItStillLendTheirTexture) {
  Camera();
  Sprite(1, "data//white.tga", SpriteScreen, 200, 300, 0);
  Sprite(2, "data//red.tga", SpriteScreen, -40, 100, 0);     // 64 x 64: x 0 to 23 on screen
  Sprite(3, "data//green.tga", SpriteScreen, 780, 200, 0);   // x 780 to 799
  Sprite(4, "data//blue.tga", SpriteScreen, 300, -50, 0);    // y 0 to 13
  Sprite(5, "data//yellow.tga", SpriteScreen, 400, 590, 0);  // y 590 to 599
  Sprite(6, "data//magenta.tga", SpriteScreen, -64, 300, 0);  // ends where the screen begins
  Sprite(7, "data//red.tga", SpriteScreen, 900, 400, 0);      // off the screen, bound all the same
  SpriteObject* bare = Sprite(8, "data//white.tga", SpriteScreen, 500, 400, 0);
  ASSERT_NE(bare, nullptr);
  bare->textureId = -1;  // draws with the texture bound before it
  Frame();
  const struct {
    int x, y;
    const uint8_t* colour;
  } expected[] = {{0, 110, Red},    {23, 160, Red},      {790, 210, Green}, {799, 260, Green},
                  {310, 0, Blue},   {360, 13, Blue},     {410, 590, Yellow}, {460, 599, Yellow},
                  {510, 410, Red},  {560, 460, Red},     {210, 310, White}};
  for (const auto& e : expected) EXPECT_TRUE(Is(Pixel(e.x, e.y), e.colour)) << e.x << "," << e.y;
  EXPECT_TRUE(testsupport::IsBlack(Pixel(24, 110)));
  EXPECT_TRUE(testsupport::IsBlack(Pixel(0, 310))) << "a sprite that ends at x 0 shows nothing";
}

TEST_F(SceneGl, DanceScoreLiesBetweenLayerZeroAndLayerOne) {
  CurrentState = StateDance;
  DancePhase = PhaseDancing;
  GameMode = ModeAudition1;
  ReplayFlag = 0;
  Score = 7;  // one digit: printed at (136, 58), glyph "7" spans x 136 to 150
  Camera();
  Sprite(1, "data//magenta.tga", SpriteScreen, 144, 30, 1);
  Sprite(2, "data//yellow.tga", SpriteScreen, 100, 30, 0);
  Frame();
  uint8_t seven[4];
  testsupport::FontCellColour('7' - 32, seven);
  EXPECT_TRUE(Is(Pixel(140, 68), seven)) << "the score over layer 0";
  EXPECT_TRUE(Is(Pixel(147, 68), Magenta)) << "layer 1 over the score";
  EXPECT_TRUE(Is(Pixel(120, 68), Yellow));

  // No score in the practice studio, in a replay, or under the pause menu.
  for (int variant = 0; variant < 3; ++variant) {
    GameMode = variant == 0 ? ModePractice : ModeAudition1;
    ReplayFlag = variant == 1;
    PauseMenuState = variant == 2 ? PauseMenu : PauseNone;
    Frame();
    EXPECT_TRUE(Is(Pixel(140, 68), Yellow)) << "variant " << variant;
  }
  GameMode = ModeAudition1;
  ReplayFlag = 0;
  PauseMenuState = PauseNone;
}

TEST_F(SceneGl, CameraViewPlacesWorldSprites) {
  DanceCamera* camera = Camera();
  // Centre at (0.5 x 0.64, 1 x 0.64, -15) = (0.32, 0.64, -15), half-size 0.64.
  SpriteObject* sprite = Sprite(1, "data//green.tga", SpriteWorld, 0.5f, 1.0f, -15.0f, 10.0f);
  ASSERT_FLOAT_EQ(sprite->scale.x, 0.64f);
  camera->SetEye(Vector3{0.32f, 0.64f, 0.0f});  // looking straight at the centre
  Frame();
  // 0.64 units at 15 units under a 45-degree view: about 31 pixels each way.
  for (int d : {0, -26, 26}) {
    EXPECT_TRUE(Is(Pixel(400 + d, 300), Green)) << d;
    EXPECT_TRUE(Is(Pixel(400, 300 + d), Green)) << d;
  }
  for (int d : {-36, 36}) {
    EXPECT_FALSE(Is(Pixel(400 + d, 300), Green)) << d;
    EXPECT_FALSE(Is(Pixel(400, 300 + d), Green)) << d;
  }
  // Turning the camera 90 degrees about y looks away from it.
  camera->yaw = 90.0f;
  Frame();
  EXPECT_FALSE(Is(Pixel(400, 300), Green));
}

TEST_F(SceneGl, SceneWithoutACameraStillDraws) {
  Sprite(1, "data//blue.tga", SpriteScreen, 10, 10, 0);
  Sprite(2, "data//red.tga", SpriteWorld, 0, 0, -15, 5.0f);
  ASSERT_EQ(GetObject(0), nullptr);
  Frame();
  EXPECT_TRUE(Is(Pixel(20, 20), Blue));
  EXPECT_TRUE(Is(Pixel(400, 300), Red)) << "the world from the origin";
  EXPECT_EQ(GetObject(0), nullptr);
  // Object 0 that is not a camera is not taken for one either.
  Sprite(0, "data//green.tga", SpriteScreen, 700, 500, 1);
  Frame();
  EXPECT_TRUE(Is(Pixel(710, 510), Green));
  EXPECT_TRUE(Is(Pixel(400, 300), Red));
}

TEST_F(SceneGl, ObjectDeletedInItsUpdateIsNotDrawn) {
  Camera();
  SpriteObject* gone = Sprite(1, "data//red.tga", SpriteScreen, 10, 10, 0);
  gone->update = [](SceneObject* self, float) { self->deletePending = 1; };
  Sprite(2, "data//blue.tga", SpriteScreen, 100, 10, 0);
  UpdateScene(0.016f);
  Frame();
  EXPECT_EQ(GetObject(1), nullptr);
  EXPECT_FALSE(Is(Pixel(20, 20), Red));
  EXPECT_TRUE(Is(Pixel(110, 20), Blue));
}

}  // namespace
