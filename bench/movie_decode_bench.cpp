// Movie decoding speed: frames a second decoded and copied out as RGB, for a full-window movie
// (800 by 600) and a song movie on the stage screen (256 by 256), both MPEG-4 as the placeholder
// data holds them. The loop rewinds at the end, as the song movie does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/debug.h"
#include "platform/video.h"
#include "tests/support/movie_fixtures.h"

namespace {

std::string BenchMovie(int width, int height) {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("tanzora_movie_bench_" + std::to_string(width) + "x" + std::to_string(height) + ".bik");
  testsupport::TestMovie clip;
  clip.width = width;
  clip.height = height;
  clip.frames = 60;
  clip.codec = testsupport::MovieCodec::Mpeg4;
  // A moving gradient, so every frame costs what a real picture does.
  clip.pixel = [](int n, int x, int y) {
    return testsupport::Rgb{static_cast<uint8_t>(x + n * 4), static_cast<uint8_t>(y + n * 2),
                            static_cast<uint8_t>((x ^ y) + n)};
  };
  std::string error;
  if (!testsupport::WriteMovie(path.string(), clip, &error)) return "";
  return path.string();
}

void DecodeAndCopy(benchmark::State& state, int width, int height) {
  plat::CaptureDebugOutput(true);  // the opening lines, once per run, are not what is measured
  plat::ClearCapturedDebugLines();
  std::string path = BenchMovie(width, height);
  std::string error;
  plat::Video* video = path.empty() ? nullptr : plat::OpenVideo(path.c_str(), nullptr, &error);
  if (!video) {
    state.SkipWithError(("cannot make the bench movie: " + error).c_str());
    return;
  }
  const int frames = plat::GetVideoInfo(video).frameCount;
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  int next = 0;
  for (auto _ : state) {
    if (!plat::DecodeVideoFrame(video, next)) {
      state.SkipWithError("decoding failed");
      break;
    }
    plat::CopyVideoFrameRgb(video, rgb.data(), static_cast<size_t>(width) * 3, width, height, 0, 0);
    benchmark::DoNotOptimize(rgb.data());
    next = (next + 1) % frames;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
  plat::CloseVideo(video);
  std::filesystem::remove(path);
}

void BM_FullWindowMovie800x600(benchmark::State& state) { DecodeAndCopy(state, 800, 600); }
void BM_SongMovie256x256(benchmark::State& state) { DecodeAndCopy(state, 256, 256); }

BENCHMARK(BM_FullWindowMovie800x600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SongMovie256x256)->Unit(benchmark::kMicrosecond);

}  // namespace
