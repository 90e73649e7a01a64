// Cost of drawing the dance scene's world pass on a real window: the dance camera looking at
// the dance (a slow pan across the dancers, as the camera director's shots do), a concert-sized
// stage drawn by the venue rules, and the lead and back-up dancers at a frame of their move;
// each frame is swapped onto the window as the game does. Reports the main thread's CPU time
// per frame beside the wall time, and a checksum of one fixed frame's pixels, so that two
// builds can be shown to draw the same picture. Needs an X server (DISPLAY); without one it
// reports an error and measures nothing.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <cmath>
#include <vector>

#include "frontend/progress.h"
#include "gameplay/dance_state.h"
#include "gameplay/lanes.h"
#include "gameplay/phrase_table.h"
#include "platform/display.h"
#include "platform/msgbox.h"
#include "render/dance_camera.h"
#include "render/dancer_drawing.h"
#include "render/dancer_packs.h"
#include "render/formats/3ds.h"
#include "render/formats/dancer_pack.h"
#include "render/lights.h"
#include "render/particles.h"
#include "render/textures.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "render/stage.h"
#include "shell/app.h"
#include "shell/game_state.h"
#include "shell/gl_window.h"
#include "shell/random.h"
#include "tests/support/gl_test.h"
#include "tests/support/model_fixtures.h"

using namespace fixtures;

namespace {

// Fourteen upright 24 x 24 grids one behind the other.
Bytes ConcertStage() {
  return GridStage(14, 24, [](int m, int x, int y) {
    return std::array<float, 3>{(x - 24 / 2) * 40.0f, -400.0f - m * 10.0f, y * 20.0f};
  });
}

LeadDancerObject* Holder(int frames, bool twoMeshes) {
  const Md3MeshContents body = MannequinMesh(frames, 9, [](int f, int i) {
    return std::array<int16_t, 3>{int16_t((i % 8) * 64 - 256 + f), int16_t((i / 8) * 8), int16_t((i % 5) * 400)};
  });
  std::vector<Bytes> images;
  for (int a = 0; a < 8; ++a) images.push_back(twoMeshes ? Md3PackImage({body, body}) : Md3PackImage({body}));
  Bytes pack = DancerPack(images);
  auto* holder = new LeadDancerObject;
  holder->kind = KindDancerPack;
  ReadDancerPack(&holder->model.data, pack.data(), pack.size(), nullptr);
  return holder;
}

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// FNV-1a over the back buffer's colours.
uint32_t PictureChecksum() {
  std::vector<uint8_t> rgba = testsupport::ReadRgba(0, 0, 800, 600);
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < rgba.size(); ++i) {
    if (i % 4 == 3) continue;
    h = (h ^ rgba[i]) * 16777619u;
  }
  return h;
}

// A checker skin, so that the picture shows where the texture coordinates go.
GLuint CheckerTexture() {
  std::vector<uint8_t> pixels(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      uint8_t* p = &pixels[size_t(y * 64 + x) * 4];
      const bool on = ((x / 8) + (y / 8)) % 2 == 0;
      p[0] = on ? 250 : 40;
      p[1] = uint8_t(x * 4);
      p[2] = uint8_t(y * 4);
      p[3] = 255;
    }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, 4, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return name;
}

// The game's window and drawing state; false, with the reason given to the bench, without one.
bool OpenBenchWindow(benchmark::State& state, const char* title) {
  if (!testsupport::HaveDisplay()) {
    state.SkipWithError("no DISPLAY: drawing needs an X server");
    return false;
  }
  if (!testsupport::OpenGameTestWindow(title)) {
    testsupport::CloseTestWindow();
    state.SkipWithError("no window with an OpenGL context");
    return false;
  }
  return true;
}

void DrawFrame(DanceCamera* camera, Md3Model* lead, Md3Model* partner, int frame) {
  lead->curFrame = partner->curFrame = frame % 60;
  camera->yaw = 12.0f * std::sin(frame * 0.05f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  RenderScene();
}

void DanceWorldPass(benchmark::State& state) {
  if (!OpenBenchWindow(state, "world pass")) return;
  plat::CaptureMessageBoxes(true);
  CurrentState = StateDance;
  DancePhase = PhaseDancing;
  GameMode = ModeConcert1;
  MachineTier = TierFast;
  LeadCharacter = 3;
  BackupCharacter = 1;

  auto* camera = new DanceCamera;
  camera->id = 0;
  camera->pitch = 8.0f;
  RegisterObject(camera);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  const GLuint skin = CheckerTexture();
  SkinTextures[4] = skin;
  ApplyLights(0.0f);
  auto* stage = new StageObject;
  stage->id = 1;
  stage->position = Vector3{0, -2, -8};
  Bytes file = ConcertStage();
  SceneLoader3ds loader;
  loader.ImportBytes(&stage->model, file.data(), file.size(), "bench.3ds");
  RegisterObject(stage);
  LeadDancerModels[3] = Holder(60, true);
  BackupDancerModels[1] = Holder(60, false);
  auto* lead = new LeadDancerObject;
  lead->id = 3;
  lead->position = Vector3{2.5f, -2, -8};
  lead->visible = 1;
  lead->textureId = static_cast<int32_t>(skin);
  RegisterObject(lead);
  auto* partner = new BackupDancerObject;
  partner->id = 4;
  partner->position = Vector3{-1.2f, -2, -8};
  partner->visible = 1;
  partner->textureId = 1;  // the partner wears skin 4
  RegisterObject(partner);
  MoveQueue.ids[0] = 2;

  // One fixed frame's picture, for comparing builds.
  DrawFrame(camera, &lead->model, &partner->model, 30);
  glFinish();
  const uint32_t picture = PictureChecksum();
  plat::SwapGameWindow();

  int frame = 0;
  double cpu = 0.0;
  for (auto _ : state) {
    const double before = ThreadCpuSeconds();
    DrawFrame(camera, &lead->model, &partner->model, frame++);
    plat::SwapGameWindow();
    cpu += ThreadCpuSeconds() - before;
  }
  state.counters["main_cpu_ms"] = benchmark::Counter(cpu * 1000.0, benchmark::Counter::kAvgIterations);
  state.counters["picture"] = double(picture);
  ClearScene();
  SkinTextures[4] = 0;
  glDeleteTextures(1, &skin);
  ReleaseLeadDancerModel();
  ReleaseBackupDancerModel();
  testsupport::CloseTestWindow();
}
BENCHMARK(DanceWorldPass)->Unit(benchmark::kMillisecond);

// The free-play emitter (preset 0 at (0, 5, -16)) full of particles, drawn from the dance camera
// and swapped; the random seed is fixed, so every build sees the same particles.
void FreePlayParticlesPass(benchmark::State& state) {
  if (!OpenBenchWindow(state, "particles pass")) return;
  CurrentState = StateFreePlay;
  auto* camera = new DanceCamera;
  camera->id = 0;
  RegisterObject(camera);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  ApplyLights(0.0f);
  const GLuint flare = CheckerTexture();
  SeedRandom(12345);
  auto* emitter = new ParticleEmitter;
  emitter->id = 1;
  ApplyEmitterPresetSettings(emitter, 0, 0.0f, 5.0f, -16.0f);
  emitter->SetTexture(flare);
  RegisterObject(emitter);
  for (int i = 0; i < 200; ++i) emitter->Animate(1.0f / 60.0f);  // the pool fills

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  RenderScene();
  glFinish();
  const uint32_t picture = PictureChecksum();
  plat::SwapGameWindow();

  double cpu = 0.0;
  for (auto _ : state) {
    const double before = ThreadCpuSeconds();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RenderScene();
    plat::SwapGameWindow();
    cpu += ThreadCpuSeconds() - before;
  }
  state.counters["main_cpu_ms"] = benchmark::Counter(cpu * 1000.0, benchmark::Counter::kAvgIterations);
  state.counters["picture"] = double(picture);
  ClearScene();
  glDeleteTextures(1, &flare);
  testsupport::CloseTestWindow();
}
BENCHMARK(FreePlayParticlesPass)->Unit(benchmark::kMillisecond);

}  // namespace
