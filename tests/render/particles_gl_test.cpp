// Particles drawn on a real OpenGL window and read back: each living particle is an additive
// square of its size around its position, textured with the picture's corners swapped as the
// emitter lays them, tinted by its colour and alpha; dead ones draw nothing; the state the
// emitter changes is put back.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "render/particles.h"
#include "tests/support/gl_test.h"

namespace {

using Rgb = testsupport::PixelRgb;

// A particle of the given colour at (x, y) in screen pixels.
struct Spec {
  float x, y, size;
  float r, g, b, alpha;
  bool alive;
};

class ParticlesGl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testsupport::OpenGameTestWindow("particles"); }
  static void TearDownTestSuite() { testsupport::CloseTestWindow(); }
  void SetUp() override {
    TESTSUPPORT_NEED_TEST_WINDOW();
    testsupport::UseScreenProjection();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    emitter = std::make_unique<ParticleEmitter>();
    for (Particle& p : emitter->pool) p.age = -1.0f;
  }
  void TearDown() override {
    if (texture) glDeleteTextures(1, &texture);
  }

  void UseQuadrantTexture(const uint8_t texels[4][4]) {
    texture = testsupport::QuadrantTexture(texels);
    emitter->SetTexture(texture);
  }
  void UseWhiteTexture() {
    const uint8_t white[4][4] = {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
    UseQuadrantTexture(white);
  }

  void Place(const std::vector<Spec>& specs) {
    size_t i = 0;
    for (const Spec& s : specs) {
      Particle& p = emitter->pool[i++ * 37 % ParticlePoolSize];  // spread over the pool
      p.x = s.x;
      p.y = s.y;
      p.z = 0.0f;
      p.size = s.size;
      p.r = s.r;
      p.g = s.g;
      p.b = s.b;
      p.alpha = s.alpha;
      p.age = s.alive ? 0.5f : -1.0f;
      p.life = 3.0f;
    }
  }

  void Draw() {
    emitter->Draw();
    glFinish();
  }

  std::unique_ptr<ParticleEmitter> emitter;
  GLuint texture = 0;
};

bool Near(Rgb p, int r, int g, int b) { return std::abs(p.r - r) <= 1 && std::abs(p.g - g) <= 1 && std::abs(p.b - b) <= 1; }

TEST_F(ParticlesGl, SquareShowsThePictureWithItsCornersSwapped) {
  // Bottom-left red, bottom-right green, top-left blue, top-right white.
  const uint8_t texels[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  UseQuadrantTexture(texels);
  Place({{400, 300, 100, 1, 1, 1, 1, true}});
  Draw();
  struct Probe {
    int x, y;
    int r, g, b;
  };
  // The square spans 350..450 by 250..350; its top-left corner takes the picture's top-right.
  const Probe probes[] = {
      {375, 325, 255, 255, 255},  // top left: top-right texel
      {425, 325, 0, 0, 255},      // top right: top-left texel
      {375, 275, 0, 255, 0},      // bottom left: bottom-right texel
      {425, 275, 255, 0, 0},      // bottom right: bottom-left texel
      {351, 251, 0, 255, 0},      // inside, by the corner
      {348, 300, 0, 0, 0},        // outside, left
      {452, 300, 0, 0, 0},        // outside, right
      {400, 352, 0, 0, 0},        // outside, above
      {400, 248, 0, 0, 0},        // outside, below
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << "at " << p.x << "," << p.y);
    Rgb got = testsupport::ReadPixel(p.x, p.y);
    EXPECT_TRUE(Near(got, p.r, p.g, p.b)) << got.r << " " << got.g << " " << got.b;
  }
}

TEST_F(ParticlesGl, ColoursAddUpAndAlphaScalesThem) {
  UseWhiteTexture();
  struct Case {
    const char* what;
    std::vector<Spec> particles;
    int x, y;
    int r, g, b;
  };
  const Case cases[] = {
      {"tinted by its colour", {{200, 200, 40, 0, 1, 0.5f, 1, true}}, 200, 200, 0, 255, 128},
      {"alpha scales the colour", {{200, 200, 40, 1, 1, 1, 0.5f, true}}, 200, 200, 128, 128, 128},
      {"two overlapping add up", {{200, 200, 40, 0.5f, 0, 0, 1, true}, {210, 200, 40, 0.5f, 0, 0, 1, true}}, 205, 200,
       255, 0, 0},
      {"beside the overlap only one", {{200, 200, 40, 0.5f, 0, 0, 1, true}, {210, 200, 40, 0.5f, 0, 0, 1, true}}, 185,
       200, 128, 0, 0},
      {"a dead one draws nothing", {{200, 200, 40, 1, 1, 1, 1, false}}, 200, 200, 0, 0, 0},
      {"over a dead one, the living one only", {{200, 200, 40, 1, 0, 0, 1, false}, {200, 200, 40, 0, 0, 1, 1, true}},
       200, 200, 0, 0, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (Particle& p : emitter->pool) p.age = -1.0f;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Place(c.particles);
    Draw();
    Rgb got = testsupport::ReadPixel(c.x, c.y);
    EXPECT_TRUE(Near(got, c.r, c.g, c.b)) << got.r << " " << got.g << " " << got.b;
  }
}

TEST_F(ParticlesGl, DrawsOverEverythingAndPutsTheStateBack) {
  UseWhiteTexture();
  // Something nearer already drawn: the particles ignore the depth buffer and leave it alone.
  glClearDepth(0.0);
  glClear(GL_DEPTH_BUFFER_BIT);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  Place({{300, 300, 20, 1, 1, 1, 1, true}});
  Draw();
  EXPECT_TRUE(Near(testsupport::ReadPixel(300, 300), 255, 255, 255));
  float depth = -1.0f;
  glReadPixels(300, 300, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  EXPECT_EQ(depth, 0.0f);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  GLboolean mask = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
  EXPECT_TRUE(mask);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), texture);
  // The last particle's colour stays current, as drawing it corner by corner leaves it.
  Place({{300, 300, 20, 0.25f, 0.5f, 0.75f, 1, true}});
  Draw();
  float colour[4] = {0, 0, 0, 0};
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[0], 0.25f);
  EXPECT_FLOAT_EQ(colour[1], 0.5f);
  EXPECT_FLOAT_EQ(colour[2], 0.75f);
  glDisable(GL_LIGHTING);
}

}  // namespace
