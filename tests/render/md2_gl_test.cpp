// MD2 dancers drawn on a real OpenGL window and read back: the command list's fans and strips
// with their own texture coordinates, the pose between two frames, and the back-up and lead
// kinds placed, textured and scaled.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "render/dancer_drawing.h"
#include "render/lights.h"
#include "render/md2_model.h"
#include "tests/support/gl_test.h"
#include "tests/support/model_fixtures.h"

using namespace fixtures;

namespace {

using Rgb = testsupport::PixelRgb;

int32_t FloatBits(float f) {
  int32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

// One command: a strip (count > 0) or a fan (count < 0) of (s, t, vertex) corners.
struct Corner {
  float s, t;
  int32_t vertex;
};
void PutCommand(std::vector<int32_t>& out, bool fan, const std::vector<Corner>& corners) {
  const int32_t n = static_cast<int32_t>(corners.size());
  out.push_back(fan ? -n : n);
  for (const Corner& c : corners) {
    out.push_back(FloatBits(c.s));
    out.push_back(FloatBits(c.t));
    out.push_back(c.vertex);
  }
}

// Frame vertices: x and the file's z (the world's y) from bytes, 0.01 a step from -1.
Md2FrameContents SquareFrame(float shiftX) {
  Md2FrameContents f;
  f.scale[0] = f.scale[1] = f.scale[2] = 0.01f;
  f.translate[0] = -1.0f + shiftX;
  f.translate[2] = -1.0f;
  // 0 bottom left, 1 bottom right, 2 top right, 3 top left of a 1 x 2 rectangle from x -1 to 0;
  // 4 to 7 the same from x 0.3 to 1.3.
  f.vertices = {{0, 0, 0},   {100, 0, 0}, {100, 0, 200}, {0, 0, 200},
                {130, 0, 0}, {230, 0, 0}, {230, 0, 200}, {130, 0, 200}};
  return f;
}

class Md2Gl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testsupport::OpenGameTestWindow("md2"); }
  static void TearDownTestSuite() { testsupport::CloseTestWindow(); }
  void SetUp() override {
    TESTSUPPORT_NEED_TEST_WINDOW();
    AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
    ApplyLights(0.0f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // Bottom-left red, bottom-right green, top-left blue, top-right white.
    const uint8_t texels[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    texture = testsupport::QuadrantTexture(texels);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  void TearDown() override {
    glDeleteTextures(1, &texture);
    ResetSceneLights();
  }

  // A fan over the left rectangle with the picture upright, and a strip (bottom left, bottom
  // right, top left, top right) over the right one with the picture turned half round.
  static std::vector<int32_t> Commands() {
    std::vector<int32_t> commands;
    PutCommand(commands, true, {{0, 0, 0}, {1, 0, 1}, {1, 1, 2}, {0, 1, 3}});
    PutCommand(commands, false, {{1, 1, 4}, {0, 1, 5}, {1, 0, 7}, {0, 0, 6}});
    commands.push_back(0);
    return commands;
  }

  template <class Dancer>
  void Load(Dancer* dancer) {
    Bytes file = Md2Bytes({SquareFrame(0.0f), SquareFrame(1.0f)}, Commands());
    ASSERT_TRUE(dancer->model.LoadMD2Bytes(file.data(), file.size(), 0, 0, 0));
    dancer->position = Vector3{0, 0, -8};
    dancer->scale = Vector3{1, 1, 1};
    dancer->visible = 1;
    dancer->textureId = static_cast<int32_t>(texture);
    dancer->model.curFrame = 0;
    dancer->model.nextFrame = 0;
    dancer->model.t = 0.0f;
  }
  template <class Dancer>
  void DrawAlone(Dancer* dancer) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    dancer->Draw();
    glFinish();
  }
  // World x and y at z = -8 to window pixels (45 degrees of height, 4:3).
  static int Column(float x) { return static_cast<int>(400 + x / (8 * 0.41421356f * 4 / 3) * 400); }
  static int Row(float y) { return static_cast<int>(300 + y / (8 * 0.41421356f) * 300); }
  static Rgb At(float x, float y) { return testsupport::ReadPixel(Column(x), Row(y)); }

  GLuint texture = 0;
};

bool Is(Rgb p, int r, int g, int b) { return p.r == r && p.g == g && p.b == b; }

TEST_F(Md2Gl, FansAndStripsShowTheirCornersTextures) {
  Md2BackupDancerObject dancer;
  Load(&dancer);
  DrawAlone(&dancer);
  struct Probe {
    const char* what;
    float x, y;
    int r, g, b;
  };
  const Probe probes[] = {
      {"fan, bottom left", -0.75f, -0.5f, 255, 0, 0},    {"fan, bottom right", -0.25f, -0.5f, 0, 255, 0},
      {"fan, top left", -0.75f, 0.5f, 0, 0, 255},        {"fan, top right", -0.25f, 0.5f, 255, 255, 255},
      {"strip, bottom left", 0.55f, -0.5f, 255, 255, 255}, {"strip, bottom right", 1.05f, -0.5f, 0, 0, 255},
      {"strip, top left", 0.55f, 0.5f, 0, 255, 0},       {"strip, top right", 1.05f, 0.5f, 255, 0, 0},
      {"between the two", 0.15f, 0.0f, 0, 0, 0},         {"above both", 0.0f, 1.3f, 0, 0, 0},
      {"right of both", 1.5f, 0.0f, 0, 0, 0},
  };
  for (const Probe& p : probes) {
    Rgb got = At(p.x, p.y);
    EXPECT_TRUE(Is(got, p.r, p.g, p.b)) << p.what << ": " << got.r << " " << got.g << " " << got.b;
  }
  // The last corner's texture coordinate stays current, as drawing corner by corner leaves it.
  float current[4] = {-1, -1, -1, -1};
  glGetFloatv(GL_CURRENT_TEXTURE_COORDS, current);
  EXPECT_FLOAT_EQ(current[0], 0.0f);
  EXPECT_FLOAT_EQ(current[1], 0.0f);
}

TEST_F(Md2Gl, ThePoseLiesBetweenTheTwoFrames) {
  Md2BackupDancerObject dancer;
  Load(&dancer);
  struct Case {
    float t;
    float leftEdge;  // world x of the left square's left side
  };
  const Case cases[] = {{0.0f, -1.0f}, {0.5f, -0.5f}, {1.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    dancer.model.curFrame = 0;
    dancer.model.nextFrame = 1;
    dancer.model.t = c.t;
    DrawAlone(&dancer);
    EXPECT_TRUE(testsupport::IsBlack(At(c.leftEdge - 0.1f, -0.5f)));
    EXPECT_TRUE(Is(At(c.leftEdge + 0.1f, -0.5f), 255, 0, 0));
    EXPECT_TRUE(Is(At(c.leftEdge + 1.55f, 0.5f), 0, 255, 0));
  }
}

TEST_F(Md2Gl, LeadAndPartnerArePlacedScaledAndWearTheirTexture) {
  Md2DancerObject lead;
  Load(&lead);
  lead.position = Vector3{-1.0f, 0, -8};
  lead.scale = Vector3{0.5f, 0.5f, 0.5f};
  DrawAlone(&lead);  // the left square now spans -1.5 to -1 by -0.5 to 0.5
  EXPECT_TRUE(Is(At(-1.4f, -0.4f), 255, 0, 0));
  EXPECT_TRUE(Is(At(-1.1f, 0.4f), 255, 255, 255));
  EXPECT_TRUE(testsupport::IsBlack(At(-1.6f, 0.0f)));
  EXPECT_TRUE(testsupport::IsBlack(At(-1.25f, 0.7f)));

  Md2BackupDancerObject partner;
  Load(&partner);
  partner.textureId = 0;  // no texture of its own: the one bound last
  glBindTexture(GL_TEXTURE_2D, texture);
  DrawAlone(&partner);
  EXPECT_TRUE(Is(At(-0.75f, -0.5f), 255, 0, 0));
  partner.visible = 0;
  DrawAlone(&partner);
  EXPECT_TRUE(testsupport::IsBlack(At(-0.75f, -0.5f)));
}

}  // namespace
