// The square that row 1 of every dance scene draws in the practice studio: one unit wide around
// the view axis, ten units in front of z 100 (so at z 90), with the texture the drawing before it
// left bound, mapped the right way up; nothing in every other mode. Drawn through the row's own
// callback under a projection that sees z 90 but not z 100, and read back from the pixels.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "gameplay/dance.h"
#include "render/object_factory.h"
#include "shell/globals.h"
#include "tables/gameplay_tables.h"
#include "tests/support/gl_test.h"

namespace {

const uint8_t Texels[4][4] = {{250, 40, 40, 255}, {40, 250, 40, 255}, {40, 40, 250, 255}, {250, 250, 40, 255}};

class PracticeQuad : public ::testing::Test {
 protected:
  void SetUp() override {
    TESTSUPPORT_NEED_DISPLAY();
    testsupport::OpenGameTestWindow("practice quad");
    TESTSUPPORT_NEED_TEST_WINDOW();
    savedMode_ = GameMode;
  }
  void TearDown() override { GameMode = savedMode_; }

  // Row 1's callback of the dance scene table, drawn once on black: x and y from -1 to 1 fill the
  // window, and only eye z 0 to 95 lies between the clip planes.
  static void DrawRow1(int mode) {
    GameMode = mode;
    const ObjectDescriptor* table = DanceSceneTableFor(ModePractice, 1, TierSlow);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table[1].draw, nullptr);
    glViewport(0, 0, 800, 600);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1.0, 1.0, -1.0, 1.0, -95.0, 0.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const uint32_t texture = testsupport::QuadrantTexture(Texels);  // what the drawing before left bound
    glEnable(GL_TEXTURE_2D);
    table[1].draw(nullptr);
    glFinish();
    const GLuint name = texture;
    glDeleteTextures(1, &name);
  }
  int savedMode_ = 0;
};

TEST_F(PracticeQuad, InThePracticeStudioTheSquareLiesAtZNinetyTheRightWayUp) {
  DrawRow1(ModePractice);
  // The square spans x 200 to 600 and y 150 to 450 of the window.
  struct Spot {
    int x, y;
    int texel;  // -1: black
  };
  for (const Spot& s : {Spot{300, 225, 0}, Spot{500, 225, 1}, Spot{300, 375, 2}, Spot{500, 375, 3},
                        Spot{202, 152, 0}, Spot{597, 447, 3}, Spot{197, 300, -1}, Spot{603, 300, -1},
                        Spot{400, 147, -1}, Spot{400, 453, -1}}) {
    const testsupport::PixelRgb p = testsupport::ReadPixel(s.x, s.y);
    if (s.texel < 0) {
      EXPECT_TRUE(testsupport::IsBlack(p)) << s.x << "," << s.y;
    } else {
      EXPECT_TRUE(testsupport::SameColour(p, Texels[s.texel])) << s.x << "," << s.y << ": texel " << s.texel;
    }
  }
}

TEST_F(PracticeQuad, EveryOtherModeDrawsNothing) {
  for (int mode : {ModeAudition1, ModeAudition2, ModeAudition3, ModeConcert1, ModeConcert2, ModeConcert3, ModeKeepUp}) {
    DrawRow1(mode);
    EXPECT_EQ(testsupport::CountNonBlack(0, 0, 800, 600), 0) << "mode " << mode;
  }
}

}  // namespace
