// Cost of drawing the dance scene's world pass on a real window: the camera, a concert-sized
// stage drawn by the venue rules, and the lead and back-up dancers at a frame of their move.
// Needs an X server (DISPLAY); without one it reports an error and measures nothing.
#include <benchmark/benchmark.h>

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
  const Md3MeshSpec body = MannequinMesh(frames, 9, [](int f, int i) {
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

void DanceWorldPass(benchmark::State& state) {
  if (!testsupport::HaveDisplay()) {
    state.SkipWithError("no DISPLAY: the world pass needs an X server");
    return;
  }
  if (!testsupport::OpenGameTestWindow("world pass")) {
    testsupport::CloseTestWindow();
    state.SkipWithError("no window with an OpenGL context");
    return;
  }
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
    testsupport::DrawSceneFrame();
  }
  ClearScene();
  ReleaseLeadDancerModel();
  ReleaseBackupDancerModel();
  testsupport::CloseTestWindow();
}
BENCHMARK(DanceWorldPass)->Unit(benchmark::kMillisecond);

}  // namespace
