// One frame of a menu screen: a camera and 100 screen sprites over three layers, updated and
// drawn on a real window (needs DISPLAY; under Xvfb with LIBGL_ALWAYS_SOFTWARE=1 in CI).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/display.h"
#include "render/dance_camera.h"
#include "render/lights.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "shell/app.h"
#include "shell/gl_window.h"

namespace {

// The outcome is kept in `made`: -1 untried, 0 failed, 1 ready. It is set to 0 before the first
// step, so an early return is remembered and later calls fail at once instead of trying again. A
// window that opened is shared by later runs.
bool OpenWindow() {
  static int made = -1;
  if (made < 0) {
    made = 0;
    if (!std::getenv("DISPLAY")) return false;
    setenv("TANZORA_WINDOWED", "1", 1);
    if (plat::CreateGameWindow("menu bench", 800, 600, 32) != plat::WindowStep::Ok) return false;
    // The GL set-up from here on needs the context that comes with the window.
    ReSizeGLScene(800, 600);
    InitGL();
    SetFixedLightingState();
    AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
    ApplyLights(0.0f);
    made = 1;
  }
  return made == 1;
}

// The shade fills all four channels, alpha included: 255 gives opaque white, 200 a light grey with
// alpha 200. The caller owns the returned name.
GLuint MakeTexture(int side, uint8_t shade) {
  std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 4, shade);
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // Only level 0 is uploaded; the default minifying filter expects mipmaps and would leave the
  // texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, 4, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return name;
}

// `textures` must not be empty, as its size is used as a divisor. The camera takes id 0 and the
// sprites 1 to 100, so no ids clash.
void BuildMenu(const std::vector<GLuint>& textures) {
  auto* camera = new DanceCamera();
  camera->id = 0;
  RegisterObject(camera);
  for (int i = 1; i <= 100; ++i) {
    auto* sprite = new SpriteObject();
    sprite->kind = KindSprite;
    sprite->id = i;
    sprite->mode = SpriteScreen;
    // A full-screen background, then buttons and pictures of 64 to 256 pixels on all layers.
    const int side = i == 1 ? 800 : 64 + (i % 4) * 64;
    sprite->scale = Vector3{static_cast<float>(side), static_cast<float>(i == 1 ? 600 : side), 1.0f};
    // The multipliers scatter the sprites repeatably: number 20 lands at x 740 % 700 = 40, y 1060
    // % 500 = 60, on layer 20 % 3 - 1 = 1.
    sprite->position = Vector3{static_cast<float>((i * 37) % 700), static_cast<float>((i * 53) % 500),
                               static_cast<float>(i == 1 ? -1 : (i % 3) - 1)};
    sprite->textureId = static_cast<int32_t>(textures[static_cast<size_t>(i) % textures.size()]);
    RegisterObject(sprite);
  }
}

void BM_MenuFrame(benchmark::State& state) {
  if (!OpenWindow()) {
    state.SkipWithError("no DISPLAY or no OpenGL window");
    return;
  }
  std::vector<GLuint> textures = {MakeTexture(256, 255), MakeTexture(128, 200), MakeTexture(64, 150)};
  BuildMenu(textures);
  // A checksum of one frame's picture, so that two builds can be shown to draw the same.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Drawn before the timed loop, so the checksum does not depend on how many iterations follow.
  RenderScene();
  std::vector<uint8_t> pixels(800 * 600 * 4);
  glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // An FNV-1a hash over red, green and blue; every fourth byte, the alpha, is left out. The
  // product wraps at 32 bits, and a double holds the result exactly.
  uint32_t picture = 2166136261u;
  for (size_t i = 0; i < pixels.size(); ++i)
    if (i % 4 != 3) picture = (picture ^ pixels[i]) * 16777619u;
  state.counters["picture"] = double(picture);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    UpdateScene(0.016f);
    RenderScene();
    ApplyLights(0.016f);
    // Waits until the drawing is done; otherwise the time could cover little more than queuing the
    // commands.
    glFinish();
  }
  state.SetItemsProcessed(state.iterations() * 100);
  // The registry is emptied after its objects are destroyed, so the next run can register the same
  // ids again. The textures go last, once no sprite uses them.
  for (auto& entry : SceneObjects) DestroySceneObject(entry.second);
  SceneObjects.clear();
  glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace
