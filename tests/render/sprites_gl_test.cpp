// Sprites drawn on a real OpenGL window and read back: exact pixel coverage of screen sprites,
// hidden and untextured sprites, transparent texels, and the ambient light's tint.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/debug.h"
#include "platform/display.h"
#include "platform/msgbox.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "render/textures.h"
#include "shell/app.h"
#include "shell/game_state.h"
#include "shell/gl_window.h"
#include "tests/support/font_picture.h"
#include "tests/support/gl_test.h"
#include "tests/support/paths.h"

namespace {

const uint8_t Red[4] = {255, 0, 0, 255};
const uint8_t Green[4] = {0, 255, 0, 255};
const uint8_t White[4] = {255, 255, 255, 255};

using Rgb = testsupport::PixelRgb;

// The window is shared by the whole suite, while each test starts with its own folder, an empty
// scene, a white ambient light and a camera. A test then writes its pictures, adds sprites that
// load them, draws a frame and reads pixels back.
class SpritesGl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testsupport::OpenGameTestWindow("sprites");
  }
  static void TearDownTestSuite() {
    ClearScene();
    testsupport::CloseTestWindow();
  }
  void SetUp() override {
    TESTSUPPORT_NEED_TEST_WINDOW();
    // Pictures are written and loaded by relative path, so the folder has to be entered before any
    // sprite is made.
    ASSERT_TRUE(folder.Enter("sprites_gl_"));
    plat::CaptureMessageBoxes(true);
    CurrentState = StateHub;
    ClearScene();
    AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
    // AddLight alone does not change what is drawn; ApplyLights makes the white light take effect
    // before the first frame.
    ApplyLights(0.0f);
    // A descriptor left at its defaults and created under id 0 gives the camera, so the sprites
    // take ids from 1 up.
    const ObjectDescriptor camera{};
    CreateSceneObject(camera, 0);
  }
  void TearDown() override {
    ClearScene();
    plat::CaptureMessageBoxes(false);
  }

  // The last argument goes into the descriptor's scale. A value of 0 leaves the sprite without a
  // texture even though a file is named.
  static ObjectDescriptor SpriteRow(const char* file, int mode, float x, float y, float z, float word = 3.09f) {
    ObjectDescriptor row{};
    row.kind = KindSprite;
    row.spriteMode = mode;
    row.x = x;
    row.y = y;
    row.z = z;
    row.scale = word;
    row.fileName = file;
    return row;
  }
  static SpriteObject* Add(const ObjectDescriptor& row, int id) {
    return static_cast<SpriteObject*>(CreateSceneObject(row, id));
  }
  static void Frame() { testsupport::DrawSceneFrame(); }
  static Rgb Pixel(int x, int y) { return testsupport::ReadPixel(x, y); }
  static bool Is(Rgb p, const uint8_t c[4]) { return testsupport::SameColour(p, c); }
  static bool Black(Rgb p) { return testsupport::IsBlack(p); }
  // Every pixel of the box around (x0, y0)-(x1, y1), exclusive, with a margin: the colour inside,
  // black outside.
  static int WrongPixels(int x0, int y0, int x1, int y1, const uint8_t c[4]) {
    int wrong = 0;
    // The margin of 4 pixels catches a sprite that is too large or shifted, so no other sprite may
    // lie that close to the box.
    for (int y = y0 - 4; y < y1 + 4; ++y) {
      for (int x = x0 - 4; x < x1 + 4; ++x) {
        // The far edges are exclusive: for 100 to 164, pixel 163 must have the colour and pixel
        // 164 must be black.
        const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
        const Rgb p = Pixel(x, y);
        if (inside ? !Is(p, c) : !Black(p)) ++wrong;
      }
    }
    return wrong;
  }

  static bool AllBlack(int x0, int y0, int x1, int y1) { return testsupport::CountNonBlack(x0, y0, x1, y1) == 0; }

  testsupport::TestFolder folder;
};

TEST_F(SpritesGl, ScreenSpritesCoverWholePixelsOfTheirSize) {
  ASSERT_TRUE(testsupport::WriteTgaPicture("data/red.tga", testsupport::SolidPicture(64, 32, Red), 24));
  SpriteObject* sprite = Add(SpriteRow("data//red.tga", SpriteScreen, 100, 50, 0), 3);
  ASSERT_NE(sprite, nullptr);
  // A screen sprite takes its size in pixels from the picture. The sides differ, so swapped axes
  // would show.
  EXPECT_FLOAT_EQ(sprite->scale.x, 64);
  EXPECT_FLOAT_EQ(sprite->scale.y, 32);
  Frame();
  EXPECT_EQ(WrongPixels(100, 50, 164, 82, Red), 0);

  // A fractional size is cut to whole pixels.
  sprite->scale.x = 10.9f;
  // 10.9 by 20.5 covers 10 by 20 pixels; rounding would have given a width of 11.
  sprite->scale.y = 20.5f;
  sprite->position = Vector3{300, 400, 1};
  Frame();
  EXPECT_EQ(WrongPixels(300, 400, 310, 420, Red), 0);
}

TEST_F(SpritesGl, HiddenSpritesDrawNothingAndUntexturedOnesKeepTheLastTexture) {
  ASSERT_TRUE(testsupport::WriteTgaPicture("data/red.tga", testsupport::SolidPicture(16, 16, Red), 24));
  SpriteObject* hidden = Add(SpriteRow("data//red.tga", SpriteScreen, 10, 10, -1), 1);
  // Only the visible flag differs from an ordinary sprite here: the picture is loaded and the
  // position is on screen.
  hidden->visible = 0;
  Add(SpriteRow("data//red.tga", SpriteScreen, 200, 200, 0), 2);
  // Within a layer the higher id draws later, so this sprite follows number 2 and finds the red
  // texture still bound. With no picture to give it a size, the scale is set by hand below.
  SpriteObject* bare = Add(SpriteRow("data//red.tga", SpriteScreen, 400, 200, 0, 0.0f), 3);
  ASSERT_EQ(bare->textureId, -1);
  bare->scale.x = 20;
  bare->scale.y = 20;
  Frame();
  EXPECT_TRUE(AllBlack(0, 0, 40, 40)) << "nothing of the hidden sprite";
  EXPECT_EQ(WrongPixels(200, 200, 216, 216, Red), 0);
  EXPECT_EQ(WrongPixels(400, 200, 420, 220, Red), 0) << "drawn with the texture bound before it";
}

TEST_F(SpritesGl, TransparentTexelsLeaveColourAndDepthAlone) {
  // Left half fully transparent, right half opaque red.
  testsupport::TestPicture half = testsupport::SolidPicture(32, 32, Red);
  // Byte 3 of each four-byte texel is its alpha. Clearing it for x below 16 keeps the red
  // underneath, so a texel drawn by mistake would show.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 16; ++x) half.rgba[(y * 32 + x) * 4 + 3] = 0;
  // This picture is written with 32 bits per pixel to keep its alpha; the solid ones need only 24.
  ASSERT_TRUE(testsupport::WriteTgaPicture("data/half.tga", half, 32));
  ASSERT_TRUE(testsupport::WriteTgaPicture("data/green.tga", testsupport::SolidPicture(64, 64, Green), 24));
  // Green lies in layer -1 and the half picture in layer 0 over its corner. Pixel 105 is column 5
  // of the picture, transparent; 125 is column 25, opaque; 140 is past its 32 columns.
  Add(SpriteRow("data//green.tga", SpriteScreen, 100, 100, -1), 1);
  Add(SpriteRow("data//half.tga", SpriteScreen, 100, 100, 0), 2);
  // The same picture standing in the world, straight ahead of the camera: 0.32 units wide.
  Add(SpriteRow("data//half.tga", SpriteWorld, 0, 0, -15, 10.0f), 3);
  Frame();
  EXPECT_TRUE(Is(Pixel(105, 110), Green));  // transparent half over green
  EXPECT_TRUE(Is(Pixel(125, 110), Red));
  EXPECT_TRUE(Is(Pixel(140, 150), Green));  // beyond the small sprite
  float left = 0, right = 0;
  // Columns 392 and 408 lie 8 pixels either side of the view's centre, one in each half of the
  // world sprite. Depth is read as well as colour because blending could hide a transparent texel
  // that still wrote depth.
  glReadPixels(392, 300, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &left);
  glReadPixels(408, 300, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &right);
  EXPECT_EQ(left, 1.0f) << "a transparent texel writes no depth";
  EXPECT_LT(right, 1.0f);
  EXPECT_TRUE(Black(Pixel(392, 300)));
  EXPECT_TRUE(Is(Pixel(408, 300), Red));
}

TEST_F(SpritesGl, AmbientLightTintsAWhiteSprite) {
  ASSERT_TRUE(testsupport::WriteTgaPicture("data/white.tga", testsupport::SolidPicture(32, 32, White), 24));
  Add(SpriteRow("data//white.tga", SpriteScreen, 50, 50, 1), 1);
  Frame();
  EXPECT_TRUE(Is(Pixel(60, 60), White));
  // The new ambient light takes the place of the white one instead of adding to it; a sum would
  // leave green and blue at 255.
  AddLight(LightAmbient, 1.0f, 0.5f, 0.25f, 1.0f, 0, 0, 0);
  Frame();
  // Drawn before ApplyLights: this frame still has the old colour.
  EXPECT_TRUE(Is(Pixel(60, 60), White));
  ApplyLights(0.016f);
  Frame();
  // White times the light gives 0.5 x 255 = 127.5 for green and 0.25 x 255 = 63.75 for blue; the
  // tolerance of 2 covers rounding.
  const Rgb tinted = Pixel(60, 60);
  EXPECT_EQ(tinted.r, 255);
  EXPECT_NEAR(tinted.g, 128, 2);
  EXPECT_NEAR(tinted.b, 64, 2);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  ApplyLights(0.0f);
}

}  // namespace
