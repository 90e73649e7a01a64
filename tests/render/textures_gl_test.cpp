// The texture manager on a real OpenGL context: sharing by name, reference counts, the named
// skin and face slots, and every picture format drawn upright.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/debug.h"
#include "platform/display.h"
#include "platform/msgbox.h"
#include "render/textures.h"
#include "tests/support/gl_test.h"
#include "tests/support/paths.h"
#include "tests/support/picture_files.h"

namespace {

const uint8_t Red[4] = {255, 0, 0, 255};
const uint8_t Blue[4] = {0, 0, 255, 255};

// The texture list and the named slots are global, so each test empties them before and after
// itself. The pictures are written to relative paths inside the folder that SetUp enters.
class TexturesGl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testsupport::OpenTestWindow("textures");
  }
  static void TearDownTestSuite() {
    // The textures have to be deleted while their OpenGL context still exists, so this comes
    // before the window closes.
    ReleaseAllTextures();
    testsupport::CloseTestWindow();
  }
  void SetUp() override {
    TESTSUPPORT_NEED_TEST_WINDOW();
    ASSERT_TRUE(folder.Enter("textures_gl_"));
    plat::CaptureMessageBoxes(true);
    ReleaseAllTextures();
    // glGetError hands back one recorded error per call, so it is called until none is left.
    // Otherwise an error from an earlier test could fail the check at the end of
    // EveryFormatAppearsUpright.
    while (glGetError() != GL_NO_ERROR) {
    }
  }
  void TearDown() override {
    ReleaseAllTextures();
    plat::CaptureMessageBoxes(false);
  }
  // Looks a record up by its exact name, since its position in the list can change as others are
  // released. The list keeps ownership, and the pointer must not be used after the last release.
  static TEXTURE* Record(const char* name) {
    for (TEXTURE* t : TextureList)
      if (t->name == name) return t;
    return nullptr;
  }

  testsupport::TestFolder folder;
};

TEST_F(TexturesGl, SharesByNameCopiesTheNameAndCountsReferences) {
  testsupport::TestPicture picture = testsupport::TwoBandPicture(64, 32, Red, Blue);
  ASSERT_TRUE(testsupport::WriteTgaPicture("data/a.tga", picture, 24));
  ASSERT_TRUE(testsupport::WriteTgaPicture("data/b.tga", picture, 24));

  char caller[32];
  std::strcpy(caller, "data/a.tga");
  uint32_t a = AcquireTexture(LoaderTga, caller, false);
  std::strcpy(caller, "data/b.tga");  // the caller reuses its buffer: the record kept its own copy
  ASSERT_EQ(TextureList.size(), 1u);
  EXPECT_EQ(TextureList[0]->name, "data/a.tga");
  EXPECT_EQ(AcquireTexture(LoaderTga, "data/a.tga", false), a);
  EXPECT_EQ(AcquireTexture(LoaderGym, "data/a.tga", false), a) << "the loader type is not compared";
  // Finding a texture by name takes a reference too: three acquires and this lookup make the count
  // of 4 checked below. A caller that finds a texture this way has to release it.
  EXPECT_EQ(FindTextureByName(LoaderBmp, "data/a.tga"), int32_t(a));
  ASSERT_EQ(TextureList.size(), 1u);
  EXPECT_EQ(TextureList[0]->refCount, 4);
  EXPECT_TRUE(glIsTexture(a));

  uint32_t w = 0, h = 0;
  GetTextureSize(a, &w, &h);
  EXPECT_EQ(w, 64u);
  EXPECT_EQ(h, 32u);

  // The buffer now holds the second path. The two pictures have identical pixels, so the new
  // texture shows that sharing goes by name and not by content.
  uint32_t b = AcquireTexture(LoaderTga, caller, false);
  EXPECT_NE(b, a);
  EXPECT_EQ(TextureList.size(), 2u);

  // Three releases take the count from 4 to 1 and the texture stays alive; the fourth deletes both
  // the GL texture and the record.
  for (int i = 0; i < 3; ++i) ReleaseTexture(int(a));
  ASSERT_NE(Record("data/a.tga"), nullptr);
  EXPECT_EQ(Record("data/a.tga")->refCount, 1);
  EXPECT_TRUE(glIsTexture(a));
  ReleaseTexture(int(a));
  EXPECT_EQ(Record("data/a.tga"), nullptr);
  EXPECT_FALSE(glIsTexture(a));
  EXPECT_EQ(TextureList.size(), 1u);

  ReleaseAllTextures();
  EXPECT_TRUE(TextureList.empty());
  EXPECT_FALSE(glIsTexture(b));
  AcquireTexture(LoaderTga, "data/b.tga", false);
  ASSERT_EQ(TextureList.size(), 1u);
  EXPECT_EQ(TextureList[0]->refCount, 1) << "after the list is emptied a name makes a new texture";
}

TEST_F(TexturesGl, LaneButtonsAreNeverReleasedOneByOne) {
  ASSERT_TRUE(testsupport::WriteTgaPicture("data/button_up.tga", testsupport::TwoBandPicture(2, 2, Red, Blue), 24));
  uint32_t button = AcquireTexture(LoaderTga, "data\\button_up.tga", false);
  // For an ordinary texture the first of these releases would already drop the only reference and
  // delete it. Here the count stays at 1 through both.
  ReleaseTexture(int(button));
  ReleaseTexture(int(button));
  ASSERT_EQ(TextureList.size(), 1u);
  EXPECT_EQ(TextureList[0]->refCount, 1);
  EXPECT_TRUE(glIsTexture(button));
}

TEST_F(TexturesGl, PlainTexturesKeepAlphaAndHaveNoMipmaps) {
  const uint8_t clear[4] = {10, 20, 30, 0}, half[4] = {40, 50, 60, 128};
  testsupport::TestPicture picture = testsupport::TwoBandPicture(4, 4, clear, half);
  ASSERT_TRUE(testsupport::WriteTgaPicture("data/alpha.tga", picture, 32));
  ASSERT_TRUE(testsupport::WriteTgaPicture("data/opaque.tga", picture, 24));
  struct Case {
    const char* name;
    uint8_t topAlpha, bottomAlpha;
  } cases[] = {{"data/alpha.tga", 0, 128}, {"data/opaque.tga", 255, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The texture has to be bound first, because the texel and level queries below read whatever
    // is bound to GL_TEXTURE_2D.
    glBindTexture(GL_TEXTURE_2D, AcquireTexture(LoaderTga, c.name, false));
    std::vector<uint8_t> texels(4 * 4 * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // Texture row 0 is the picture's bottom row.
    EXPECT_EQ(texels[3], c.bottomAlpha);
    // Three rows of 4 texels at 4 bytes each come to 48 bytes, so byte 51 is the alpha of the
    // first texel in the top row. The 24-bit file has no alpha and reads back as 255.
    EXPECT_EQ(texels[4 * 4 * 3 + 3], c.topAlpha);
    // Red is still 40 beside an alpha of 128, so the colour was not multiplied by alpha, which
    // would give about 20. A red and blue swap would give 60.
    EXPECT_EQ(texels[0], 40);
    // Starts at -1 so that a 0 can only come from the query. OpenGL reports width 0 for a level
    // that was never defined.
    GLint levelOneWidth = -1;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &levelOneWidth);
    EXPECT_EQ(levelOneWidth, 0);
  }
}

TEST_F(TexturesGl, NamedBitmapsFillTheFaceAndSkinSlots) {
  testsupport::TestPicture picture = testsupport::TwoBandPicture(8, 8, Red, Blue);
  for (const char* name : {"data/zelvblink0.bmp", "data/zelvblink1b.bmp", "data/latino5.bmp"})
    ASSERT_TRUE(testsupport::WriteBmpPicture(name, picture));
  std::memset(FaceBlinkTextures, 0, sizeof FaceBlinkTextures);
  std::memset(SkinTextures, 0, sizeof SkinTextures);
  FaceTexture = 0;

  // The slot is chosen by file name. Both face bitmaps also count as no skin name, so the second
  // replaces the first in SkinTextures[8], while FaceTexture keeps the zelvblink0 texture.
  uint32_t face0 = AcquireNamedTexture(LoaderBmp, "data/zelvblink0.bmp", false);
  uint32_t face2 = AcquireNamedTexture(LoaderTga, "data/zelvblink1b.bmp", false);
  EXPECT_EQ(FaceBlinkTextures[0], face0);
  EXPECT_EQ(FaceTexture, face0);
  EXPECT_EQ(FaceBlinkTextures[2], face2);
  EXPECT_EQ(SkinTextures[8], face2) << "the latest bitmap of no skin name";

  // A GL error left pending by other code must not cost this bitmap its texture.
  glEnable(0xFFFF);
  // The invalid glEnable leaves GL_INVALID_ENUM pending until somebody reads it. A loader that
  // took that old error for its own would throw this texture away. A recognised skin name fills
  // its own slot and leaves slot 8 alone.
  uint32_t skin = AcquireNamedTexture(LoaderBmp, "data/latino5.bmp", false);
  EXPECT_EQ(SkinTextures[4], skin);
  EXPECT_EQ(SkinTextures[8], face2);
  EXPECT_TRUE(glIsTexture(skin));
  ASSERT_NE(Record("data/latino5.bmp"), nullptr);
  // The record holds no pixel pointer once the texture is made, so later code cannot read the
  // picture back through it.
  EXPECT_EQ(Record("data/latino5.bmp")->pixels, nullptr);

  glBindTexture(GL_TEXTURE_2D, skin);
  GLint levelOneWidth = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &levelOneWidth);
  // Level 1 of an 8 x 8 picture is half as wide, 4; the plain textures above report 0 here.
  EXPECT_EQ(levelOneWidth, 4) << "named bitmaps are mipmapped";

  EXPECT_EQ(AcquireNamedTexture(LoaderBmp, "data/latino5.bmp", false), skin);
  EXPECT_EQ(Record("data/latino5.bmp")->refCount, 2);
}

// Emptying the list deletes the GL textures: no slot may keep a name a later draw would bind.
TEST_F(TexturesGl, EmptyingTheListClearsTheNamedSlots) {
  testsupport::TestPicture picture = testsupport::TwoBandPicture(8, 8, Red, Blue);
  for (const char* name : {"data/zelvblink0.bmp", "data/zelvblink3.bmp", "data/white-dude.bmp", "data/other.bmp"})
    ASSERT_TRUE(testsupport::WriteBmpPicture(name, picture));
  for (const char* name : {"data/zelvblink0.bmp", "data/zelvblink3.bmp", "data/white-dude.bmp", "data/other.bmp"})
    AcquireNamedTexture(LoaderBmp, name, false);
  // These checks come first because slots that were zero all along would pass the checks after the
  // release without proving anything. The four bitmaps together fill each kind of slot.
  ASSERT_NE(FaceTexture, 0u);
  ASSERT_NE(FaceBlinkTextures[5], 0u);
  ASSERT_NE(SkinTextures[2], 0u);
  ASSERT_NE(SkinTextures[8], 0u);
  ReleaseAllTextures();
  EXPECT_EQ(FaceTexture, 0u);
  for (uint32_t name : FaceBlinkTextures) EXPECT_EQ(name, 0u);
  for (uint32_t name : SkinTextures) EXPECT_EQ(name, 0u);
}

// Its deleted GL name is not kept: OpenGL may hand that name to another texture later, which
// emptying the list would then delete.
TEST_F(TexturesGl, ANamedBitmapThatDoesNotLoadLeavesNoTextureName) {
  // The 77 stands for a name left from an earlier load, so the 0 expected below has to be written
  // by the failed one.
  SkinTextures[1] = 77;
  uint32_t missing = AcquireNamedTexture(LoaderBmp, "data/black-girl-1.bmp", false);
  EXPECT_EQ(missing, 0u);
  EXPECT_EQ(SkinTextures[1], 0u);
  // The failed bitmap still has a record in the list. AcquireTexture behaves differently: there, a
  // picture that cannot be made ends the program.
  EXPECT_EQ(TextureList.size(), 1u);
  EXPECT_TRUE(plat::CapturedMessageBoxes().empty()) << "bitmap failures are not reported";
}

// Draws the texture over a 64 x 64 square at the bottom left the way screen sprites do (texture
// (0, 0) at the lower-left corner) and reads back the colour near its top and its bottom.
void DrawAndRead(uint32_t texture, testsupport::PixelRgb* top, testsupport::PixelRgb* bottom) {
  testsupport::UseScreenProjection();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Lighting, depth test and blending could each change or hide the quad, and GL_REPLACE below
  // ignores the current colour, so the pixels read back are the texture's own.
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0); glVertex2f(0, 0);
  glTexCoord2f(1, 0); glVertex2f(64, 0);
  glTexCoord2f(1, 1); glVertex2f(64, 64);
  glTexCoord2f(0, 1); glVertex2f(0, 64);
  glEnd();
  // Waits until drawing is complete before the pixels are read, 8 pixels in from the top and
  // bottom edges and so well away from the line between the bands.
  glFinish();
  *top = testsupport::ReadPixel(32, 56);
  *bottom = testsupport::ReadPixel(32, 8);
  glDisable(GL_TEXTURE_2D);
}

TEST_F(TexturesGl, EveryFormatAppearsUpright) {
  testsupport::TestPicture picture = testsupport::TwoBandPicture(32, 32, Red, Blue);
  ASSERT_TRUE(testsupport::WriteTgaPicture("data/up.tga", picture, 32));
  ASSERT_TRUE(testsupport::WriteBmpPicture("data/up.bmp", picture));
  // A second file name is needed because textures are shared by name: under the first name the
  // named load could return the plain texture already made.
  ASSERT_TRUE(testsupport::WriteBmpPicture("data/upnamed.bmp", picture));
  ASSERT_TRUE(testsupport::WriteJpegPicture("data/up.jpg", picture));
  ASSERT_TRUE(testsupport::WriteGymPicture("data/up.gym", picture, 24));
  struct Case {
    const char* name;
    uint32_t texture;
  } cases[] = {
      {"TGA", AcquireTexture(LoaderTga, "data/up.tga", false)},
      {"BMP", AcquireTexture(LoaderBmp, "data/up.bmp", false)},
      {"JPEG", AcquireTexture(LoaderJpeg, "data/up.jpg", false)},
      {"GYM", AcquireTexture(LoaderGym, "data/up.gym", false)},
      {"named BMP", AcquireNamedTexture(LoaderBmp, "data/upnamed.bmp", false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::PixelRgb top{}, bottom{};
    DrawAndRead(c.texture, &top, &bottom);
    // The picture is red above blue, so an upside-down image fails, and so does a red and blue
    // swap. The limits of 200 and 60 leave room for JPEG, which does not keep colours exact.
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 60);
    EXPECT_LT(bottom.r, 60);
    EXPECT_GT(bottom.b, 200);
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
