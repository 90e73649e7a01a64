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

using namespace fixtures;

namespace {

// Fourteen meshes of a 24 x 24 grid each (625 vertices, 1152 faces), no texture maps.
Bytes StageBytes() {
  Bytes objects;
  for (int m = 0; m < 14; ++m) {
    std::vector<std::array<float, 3>> v;
    std::vector<std::array<float, 2>> uv;
    std::vector<std::array<uint16_t, 3>> f;
    const int n = 24;
    for (int y = 0; y <= n; ++y)
      for (int x = 0; x <= n; ++x) {
        v.push_back({x * 20.0f, y * 20.0f, static_cast<float>((x * y + m) % 7)});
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

// 86 animations of a mannequin-sized mesh (80 vertices, 120 triangles), 60 frames each.
Bytes PackBytes(bool twoMeshes) {
  Md3MeshSpec body;
  body.frames = 60;
  for (int f = 0; f < 60; ++f)
    for (int i = 0; i < 80; ++i) body.vertices.push_back({int16_t(i * 16 + f), int16_t(i * 8), int16_t(i * 32)});
  for (int i = 0; i < 80; ++i) body.texCoords.push_back({i / 80.0f, 0.5f});
  for (int t = 0; t < 120; ++t) body.triangles.push_back({t % 80, (t + 1) % 80, (t + 7) % 80});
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
  const std::string cfg = "MediaRoot = " + dir + "/\n";
  WriteFile(dir + "/tanzora.cfg", Bytes(cfg.begin(), cfg.end()));
  plat::SetSettingsFile(dir + "/tanzora.cfg");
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
