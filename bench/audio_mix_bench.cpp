// Cost of the software mixer: one second of output with six looping streams playing, as the
// game's six channels can be at once (stereo and mono clips, at the mixer's rate and at half).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace {

// Builds a 16-bit PCM WAV file in memory, writing every number low byte first. Two seconds of
// stereo at 44100 make 352800 data bytes and a RIFF size of 352836.
std::vector<uint8_t> Wave(int rate, int channels, size_t frames) {
  std::vector<uint8_t> b;
  auto u16 = [&](uint32_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
  auto u32 = [&](uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  uint32_t data = uint32_t(frames * size_t(channels) * 2);
  tag("RIFF"); u32(36 + data); tag("WAVE"); tag("fmt "); u32(16); u16(1); u16(uint32_t(channels));
  u32(uint32_t(rate)); u32(uint32_t(rate * channels * 2)); u16(uint32_t(channels * 2)); u16(16);
  tag("data"); u32(data);
  // One sine runs through the interleaved samples, so in stereo the two channels hold neighbouring
  // points of it.
  for (size_t i = 0; i < frames * size_t(channels); ++i)
    u16(uint16_t(int16_t(8000 * std::sin(double(i) * 0.05))));
  return b;
}

// Writing, opening and starting the clips happens before the timed loop, so only Render is
// measured.
void MixSixStreams(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / "tanzora_audio_bench").string();
  std::filesystem::create_directories(dir);
  plat::SoundEngine engine;
  engine.Init(plat::AudioDeviceNone, 22000, 0);
  engine.InstallSoftwareMixer();
  for (int i = 0; i < 6; ++i) {
    // Streams 0 to 2 are stereo and 3 to 5 mono, while even ones run at 44100 and odd ones at
    // 22050.
    const int rate = i % 2 ? 22050 : 44100;
    const int channels = i < 3 ? 2 : 1;
    const std::string path = dir + "/s" + std::to_string(i) + ".wav";
    std::vector<uint8_t> bytes = Wave(rate, channels, size_t(rate) * 2);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
      state.SkipWithError("cannot write the test clips");
      return;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    plat::StreamDescriptor d;
    d.path = path.c_str();
    // Each clip lasts two seconds but the loop renders many; without looping, later iterations
    // would mix streams that had ended.
    d.flags = plat::StreamFlagLoop;
    plat::SoundStream* s = nullptr;
    if (engine.GetSoundClass(plat::SoundClassWave, &d, &s) != plat::AudioOk) {
      state.SkipWithError(engine.GetLastErrorString());
      return;
    }
    s->SetVolume(0.8f);
    s->Play();
  }
  const size_t frames = size_t(engine.MixRate());  // one second
  // Two samples per frame, for stereo output.
  std::vector<int16_t> out(frames * 2);
  for (auto _ : state) {
    engine.Render(out.data(), frames);
    benchmark::DoNotOptimize(out.data());
  }
  // The items per second therefore tell how many times faster than real time the mixer runs.
  state.SetItemsProcessed(state.iterations());  // items = seconds of six-channel audio
  std::filesystem::remove_all(dir);
}
BENCHMARK(MixSixStreams)->Unit(benchmark::kMillisecond);

}  // namespace
