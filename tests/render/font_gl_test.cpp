// The bitmap font on a real OpenGL window: which glyph each character draws, where the text
// lands, and that characters outside the font draw nothing at all.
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
#include "render/font.h"
#include "render/lights.h"
#include "shell/app.h"
#include "shell/gl_window.h"
#include "tests/support/font_picture.h"
#include "tests/support/gl_test.h"
#include "tests/support/paths.h"

namespace {

using Rgb = testsupport::PixelRgb;

// The glyph is the code minus 32, plus 128 for a set above 0. 'A' is 65 and gives 33 or 161, and
// set 5 acts like set 1. A result below zero, or a negative set, becomes -1.
TEST(FontGlyphs, CharactersPickTheirCells) {
  const struct {
    // Signed on purpose: 200 is stored as -56, which gives -88 in set 0 and so -1, but 40 in set
    // 1.
    signed char code;
    int set, glyph;
  } cases[] = {
      {'A', 0, 33}, {' ', 0, 0}, {'A', 1, 161}, {'A', 5, 161}, {127, 1, 223}, {31, 0, -1},
      {static_cast<signed char>(200), 0, -1}, {static_cast<signed char>(200), 1, 40}, {'A', -1, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(GlyphForCharacter(c.code, c.set), c.glyph) << int(c.code) << " " << c.set;
  float u = 0, v = 0;
  // Rows have sixteen cells and 33 = 2 * 16 + 1. The v coordinate starts at 1 for row 0 and falls
  // by one cell height for each row.
  GlyphCellOrigin(33, &u, &v);  // column 1 of row 2
  EXPECT_FLOAT_EQ(u, 0.05859374f);
  EXPECT_FLOAT_EQ(v, 1.0f - 2 * 0.0429688f);
  GlyphCellOrigin(0, &u, &v);
  EXPECT_FLOAT_EQ(u, 0.0f);
  EXPECT_FLOAT_EQ(v, 1.0f);
}

class FontGl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!testsupport::OpenGameTestWindow("font")) return;
    AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
    ApplyLights(0.0f);
    const std::string dir = testsupport::FreshTempDir("font_gl");
    // The picture is written by a relative path, so the directory has to change before that call.
    if (chdir(dir.c_str()) != 0) return;
    testsupport::WriteFontPicture("Data/font_small.tga");
    // Display lists that sit just below the font's: a character that reached one would paint
    // the whole screen white.
    trapBase = glGenLists(256);
    // Code 200 in set 0 works out to glyph -88. Used as an offset from FontBase, that would call
    // trap list 256 - 88 = 168.
    for (GLuint i = 0; i < 256; ++i) {
      glNewList(trapBase + i, GL_COMPILE);
      glBegin(GL_QUADS);
      glVertex2i(-2000, -2000);
      glVertex2i(2000, -2000);
      glVertex2i(2000, 2000);
      glVertex2i(-2000, 2000);
      glEnd();
      glEndList();
    }
    // The font has to be built after the traps are allocated so that its lists can follow theirs.
    // OpenGL does not promise that two blocks are adjacent, so SetUp checks it.
    BuildFont();
  }
  static void TearDownTestSuite() {
    // Lists can only be deleted while the GL context exists, so the window is closed last.
    // trapBase is still 0 if the window did not open.
    KillFont();
    if (trapBase) glDeleteLists(trapBase, 256);
    testsupport::CloseTestWindow();
  }
  void SetUp() override {
    TESTSUPPORT_NEED_TEST_WINDOW();
    ASSERT_NE(FontTexture, 0u) << "the font picture was not read";
    ASSERT_EQ(trapBase + 256, FontBase) << "the trap lists must sit right below the font";
    glAlphaFunc(GL_GREATER, 0.0025f);  // as the last sprite left it
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  static Rgb Pixel(int x, int y) { return testsupport::ReadPixel(x, y); }
  static bool Black(Rgb p) { return testsupport::IsBlack(p); }
  // The test picture gives glyph cells their own colours, so a single pixel is enough to tell
  // which glyph was drawn.
  static bool IsGlyph(Rgb p, int glyph) {
    uint8_t c[4];
    testsupport::FontCellColour(glyph, c);
    return testsupport::SameColour(p, c);
  }
  static std::vector<uint8_t> Screen() { return testsupport::ReadRgba(0, 0, 800, 600); }
  static bool ScreenBlack() { return testsupport::CountNonBlack(0, 0, 800, 600) == 0; }

  static GLuint trapBase;
};
GLuint FontGl::trapBase = 0;

TEST_F(FontGl, EachCharacterDrawsItsGlyphAtItsPlace) {
  PrintString(100, 300, "A", 0);
  // In the test picture the cell of the space is coloured as well, so drawing a space can be told
  // from drawing nothing.
  PrintString(200, 300, " ", 0);
  PrintString(300, 300, "A", 1);
  PrintString(400, 300, "AB", 0);
  glFinish();
  EXPECT_TRUE(IsGlyph(Pixel(107, 311), 33));
  EXPECT_TRUE(IsGlyph(Pixel(207, 311), 0));
  EXPECT_TRUE(IsGlyph(Pixel(307, 311), 161));
  // The second glyph starts 13 pixels on and covers the first one's last two columns.
  EXPECT_TRUE(IsGlyph(Pixel(405, 311), 33));
  // Column 414 belongs to both glyphs: the first covers 400 to 414 and the second starts at 413.
  // The one drawn later wins.
  EXPECT_TRUE(IsGlyph(Pixel(414, 311), 34));
  EXPECT_TRUE(IsGlyph(Pixel(420, 311), 34));
}

// Three glyphs, each 15 wide and 13 apart, cover 94 + 2 * 13 + 15 = 135 exclusive, so 134 is the
// last lit column. The rows run from 58 to 79.
TEST_F(FontGl, DigitsCoverTheirBoxExactly) {
  PrintString(94, 58, "123", 0);
  glFinish();
  for (int y : {58, 68, 79}) {
    EXPECT_TRUE(Black(Pixel(93, y))) << y;
    EXPECT_FALSE(Black(Pixel(94, y))) << y;
    EXPECT_FALSE(Black(Pixel(134, y))) << y;
    EXPECT_TRUE(Black(Pixel(135, y))) << y;
  }
  EXPECT_TRUE(Black(Pixel(100, 57)));
  EXPECT_TRUE(Black(Pixel(100, 80)));
  EXPECT_TRUE(IsGlyph(Pixel(127, 68), '3' - 32));
}

TEST_F(FontGl, CharactersOutsideTheFontDrawNothingAndDoNotAdvance) {
  PrintString(100, 200, "\xC8", 0);
  PrintString(100, 250, "\x01\x1f", 0);
  // The character is in the font, but a negative set gives it no glyph either.
  PrintString(100, 300, "A", -1);
  EXPECT_TRUE(ScreenBlack());
  PrintString(100, 200, "AB", 0);
  const std::vector<uint8_t> plain = Screen();
  glClear(GL_COLOR_BUFFER_BIT);
  // The literal is split because a hex escape takes every hex digit that follows, and B is one.
  // The picture must equal that of "AB", so the middle character may not move the pen.
  PrintString(100, 200, "A\xC8" "B", 0);
  EXPECT_TRUE(Screen() == plain);
}

TEST_F(FontGl, EmptyTextLeavesMatricesAndScreenAlone) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Both matrices are made different from the identity, so a print that left an identity or its
  // own projection behind would be noticed.
  glTranslatef(0.25f, 0, 0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(1, 2, 3);
  float projection[16], modelview[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
  PrintString(10, 10, "", 0);
  // Text that does draw must put the matrices back too, not just the empty string that has nothing
  // to do.
  PrintString(10, 10, "XYZ", 1);
  float projectionAfter[16], modelviewAfter[16];
  glGetFloatv(GL_PROJECTION_MATRIX, projectionAfter);
  glGetFloatv(GL_MODELVIEW_MATRIX, modelviewAfter);
  // The bytes are compared exactly: the matrices have to be restored, not undone by inverse steps
  // that could round differently.
  EXPECT_EQ(std::memcmp(projection, projectionAfter, sizeof projection), 0);
  EXPECT_EQ(std::memcmp(modelview, modelviewAfter, sizeof modelview), 0);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  ReSizeGLScene(800, 600);
  glClear(GL_COLOR_BUFFER_BIT);
  PrintString(10, 10, "", 0);
  EXPECT_TRUE(ScreenBlack());
}

TEST_F(FontGl, MissingPictureReportsFailure) {
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  const std::string empty = testsupport::FreshTempDir("font_gl_missing");
  ASSERT_EQ(chdir(empty.c_str()), 0);
  const uint32_t kept = FontTexture;
  plat::CaptureDebugOutput(true);
  // Between the two directory changes only EXPECT is used, so a failed check still reaches the
  // change back, which matters to later tests in the same process.
  EXPECT_FALSE(LoadFontTexture());
  plat::CaptureDebugOutput(false);
  EXPECT_EQ(FontTexture, kept);
  ASSERT_EQ(chdir(here), 0);
}

}  // namespace
