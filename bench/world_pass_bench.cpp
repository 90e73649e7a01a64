// Cost of drawing the dance scene's world pass on a real window: the camera, a concert-sized
// stage drawn by the venue rules, and the lead and back-up dancers at a frame of their move.
// Needs an X server (DISPLAY); without one it reports an error and measures nothing.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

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
#include "render/scene.h"
#include "render/scene_objects.h"
#include "render/stage.h"
#include "shell/app.h"
#include "shell/game_state.h"
#include "shell/gl_window.h"
#include "tests/support/model_fixtures.h"

using namespace fixtures;

namespace {

Bytes GridStage() {
  Bytes objects;
  for (int m = 0; m < 14; ++m) {
    std::vector<std::array<float, 3>> v;
    std::vector<std::array<float, 2>> uv;
    std::vector<std::array<uint16_t, 3>> f;
    const int n = 24;
    for (int y = 0; y <= n; ++y)
      for (int x = 0; x <= n; ++x) {
        v.push_back({(x - n / 2) * 40.0f, -400.0f - m * 10.0f, y * 20.0f});
        uv.push_back({x / float(n), y / float(n)});
      }
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        uint16_t a = uint16_t(y * (n + 1) + x), b = uint16_t(a + 1), c = uint16_t(a + n + 1), d = uint16_t(c + 1);
        f.push_back({a, b, d});
        f.push_back({a, d, c});
      }
    objects = Concat({objects, NamedObject("mesh" + std::to_string(m),
                                           Concat({VertexList(v), TexCoordList(uv), FaceList(f, MaterialGroup("m"))}))});
  }
  return Primary(Editor(Concat({Material("m", ""), objects})));
}

LeadDancerObject* Holder(int frames, bool twoMeshes) {
  Md3MeshSpec body;
  body.frames = frames;
  for (int f = 0; f < frames; ++f)
    for (int i = 0; i < 80; ++i)
      body.vertices.push_back({int16_t((i % 8) * 64 - 256 + f), int16_t((i / 8) * 8), int16_t((i % 5) * 400)});
  for (int i = 0; i < 80; ++i) body.texCoords.push_back({i / 80.0f, 0.5f});
  for (int t = 0; t < 120; ++t) body.triangles.push_back({t % 80, (t + 1) % 80, (t + 9) % 80});
  std::vector<Bytes> images;
  for (int a = 0; a < 8; ++a) images.push_back(twoMeshes ? Md3PackImage({body, body}) : Md3PackImage({body}));
  Bytes pack = DancerPack(images);
  auto* holder = new LeadDancerObject;
  holder->kind = KindDancerPack;
  ReadDancerPack(&holder->model.data, pack.data(), pack.size(), nullptr);
  return holder;
}

void DanceWorldPass(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY: the world pass needs an X server");
    return;
  }
  setenv("TANZORA_WINDOWED", "1", 1);
  if (plat::CreateGameWindow("world pass", 800, 600, 32) != plat::WindowStep::Ok) {
    state.SkipWithError("no window with an OpenGL context");
    return;
  }
  ReSizeGLScene(800, 600);
  InitGL();
  SetFixedLightingState();
  plat::CaptureMessageBoxes(true);
  CurrentState = StateDance;
  DancePhase = PhaseDancing;
  GameMode = ModeConcert1;
  MachineTier = TierFast;
  LeadCharacter = 3;
  BackupCharacter = 1;

  auto* camera = new DanceCamera;
  camera->id = 0;
  RegisterObject(camera);
  auto* stage = new StageObject;
  stage->id = 1;
  stage->position = Vector3{0, -2, -8};
  Bytes file = GridStage();
  SceneLoader3ds loader;
  loader.ImportBytes(&stage->model, file.data(), file.size(), "bench.3ds");
  RegisterObject(stage);
  LeadDancerModels[3] = Holder(60, true);
  BackupDancerModels[1] = Holder(60, false);
  auto* lead = new LeadDancerObject;
  lead->id = 3;
  lead->position = Vector3{2.5f, -2, -8};
  lead->visible = 1;
  RegisterObject(lead);
  auto* partner = new BackupDancerObject;
  partner->id = 4;
  partner->position = Vector3{-1.2f, -2, -8};
  partner->visible = 1;
  RegisterObject(partner);
  MoveQueue.ids[0] = 2;

  int frame = 0;
  for (auto _ : state) {
    lead->model.curFrame = partner->model.curFrame = frame++ % 60;
    camera->yaw = static_cast<float>((frame * 7) % 360);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RenderScene();
    glFinish();
  }
  ClearScene();
  ReleaseLeadDancerModel();
  ReleaseBackupDancerModel();
  plat::DestroyGameWindow();
}
BENCHMARK(DanceWorldPass)->Unit(benchmark::kMillisecond);

}  // namespace
