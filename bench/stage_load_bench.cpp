// Cost of what a dance scene loads behind its loading screen: a concert-sized stage (normals
// included) and two dancer packs of 86 animations, from memory and through the file layer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/msgbox.h"
#include "platform/settings.h"
#include "render/dancer_drawing.h"
#include "render/dancer_packs.h"
#include "render/formats/3ds.h"
#include "render/formats/dancer_pack.h"
#include "render/md3_model.h"
#include "render/scene_objects.h"
#include "shell/game_state.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/paths.h"

using namespace fixtures;

namespace {

// Fourteen meshes of a 24 x 24 grid each (625 vertices, 1152 faces), no texture maps.
Bytes StageBytes() {
  return GridStage(14, 24, [](int m, int x, int y) {
    return std::array<float, 3>{x * 20.0f, y * 20.0f, static_cast<float>((x * y + m) % 7)};
  });
}

// 86 animations of a mannequin-sized mesh (80 vertices, 120 triangles), 60 frames each.
Bytes PackBytes(bool twoMeshes) {
  const Md3MeshContents body = MannequinMesh(60, 7, [](int f, int i) {
    return std::array<int16_t, 3>{int16_t(i * 16 + f), int16_t(i * 8), int16_t(i * 32)};
  });
  std::vector<Bytes> images;
  for (int a = 0; a < 86; ++a) images.push_back(twoMeshes ? Md3PackImage({body, body}) : Md3PackImage({body}));
  return DancerPack(images);
}

void ImportConcertStage(benchmark::State& state) {
  const Bytes stage = StageBytes();
  for (auto _ : state) {
    Model3ds model;
    SceneLoader3ds loader;
    loader.ImportBytes(&model, stage.data(), stage.size(), "bench.3ds");
    benchmark::DoNotOptimize(model.objects.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stage.size()));
}
BENCHMARK(ImportConcertStage)->Unit(benchmark::kMillisecond);

void ReadTwoPacks(benchmark::State& state) {
  const Bytes lead = PackBytes(true), backup = PackBytes(false);
  for (auto _ : state) {
    Md3ModelData a, b;
    ReadDancerPack(&a, lead.data(), lead.size(), nullptr);
    ReadDancerPack(&b, backup.data(), backup.size(), nullptr);
    benchmark::DoNotOptimize(a.meshes.data());
    benchmark::DoNotOptimize(b.meshes.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(lead.size() + backup.size()));
}
BENCHMARK(ReadTwoPacks)->Unit(benchmark::kMillisecond);

// The whole load as the game does it: files under the media root, the registries, the pumps.
void LoadStageAndPacksFromFiles(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / "tanzora_stage_load_bench").string();
  std::filesystem::create_directories(dir);
  WriteFile(dir + "/stage.3ds", StageBytes());
  WriteFile(dir + "/" + DancerPackPaths[3], PackBytes(true));
  WriteFile(dir + "/" + DancerPackPaths[0], PackBytes(false));
  testsupport::UseMediaRootSettings(dir + "/tanzora.cfg", dir + "/");
  plat::CaptureMessageBoxes(true);
  CurrentState = StateFreePlay;  // no loading frames: nothing to draw on
  const std::string stagePath = dir + "/stage.3ds";
  for (auto _ : state) {
    Model3ds model;
    SceneLoader3ds loader;
    loader.Import(&model, stagePath.c_str());
    LoadLeadDancerPack(DancerModelDescriptors[3], 3);
    LoadBackupDancerPack(DancerModelDescriptors[0], 0);
    benchmark::DoNotOptimize(model.objects.data());
    ReleaseLeadDancerModel();
    ReleaseBackupDancerModel();
  }
  plat::SetSettingsFile("");
}
BENCHMARK(LoadStageAndPacksFromFiles)->Unit(benchmark::kMillisecond);

}  // namespace
