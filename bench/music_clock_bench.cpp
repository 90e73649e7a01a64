// The music clock's steps and error: a song's position read every 0.1 ms, once through a
// scripted device whose callbacks come at known times on the test clock (on time, or up to 2 ms
// early or late), compared with what the device has played less its latency; and once on SDL's
// dummy audio driver in real time, where only the steps can be seen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "tests/support/paths.h"
#include "tests/support/wave_files.h"

namespace {

constexpr int kRate = 44100;

plat::SoundStream* OpenSong(plat::SoundEngine* engine, const char* name) {
  const std::string path = testsupport::FreshTempDir(name) + "/song.wav";
  if (!testsupport::WriteFileBytes(path, testsupport::MakeWave16(kRate, 1, std::vector<int16_t>(size_t(kRate) * 30, 500))))
    return nullptr;
  plat::StreamDescriptor d;
  d.path = path.c_str();
  plat::SoundStream* song = nullptr;
  if (engine->GetSoundClass(plat::SoundClassWave, &d, &song) != plat::AudioOk) return nullptr;
  return song;
}

// Arg 0: callbacks on time; 1: up to 2 ms early or late.
void MusicClockScriptedDevice(benchmark::State& state) {
  const bool jitter = state.range(0) != 0;
  const double block = double(plat::DeviceBufferFrames) / kRate;
  double worstStep = 0.0, worstError = 0.0, sumError = 0.0;
  long reads = 0;
  plat::UseTestClock(true);
  for (auto _ : state) {
    const double start = 100.0;
    plat::SetTestClock(start);
    plat::SoundEngine engine;
    engine.Init(plat::AudioDeviceScripted, 22000, 0);
    engine.InstallSoftwareMixer();
    plat::SoundStream* song = OpenSong(&engine, "music_clock_bench");
    if (!song) {
      state.SkipWithError("cannot write the song");
      break;
    }
    song->Play();
    std::vector<int16_t> out(plat::DeviceBufferFrames * 2);
    auto callbackTime = [&](int k) {
      const double off = jitter ? 0.002 * std::sin(k * 12.9898) * std::cos(k * 4.1414) : 0.0;
      return start + k * block + off;
    };
    int next = 0;
    double last = 0.0;
    for (double t = start; t < start + 5.0; t += 0.0001) {
      while (callbackTime(next) <= t) {
        plat::SetTestClock(callbackTime(next++));
        engine.Render(out.data(), plat::DeviceBufferFrames);
      }
      plat::SetTestClock(t);
      const double heard = song->PlayedSeconds();
      const double truth = std::max(0.0, t - start - block);  // block 0 is heard one block later
      worstStep = std::max(worstStep, heard - last);
      if (t - start > 0.5) {
        worstError = std::max(worstError, std::fabs(heard - truth));
        sumError += std::fabs(heard - truth);
        ++reads;
      }
      last = heard;
    }
  }
  plat::UseTestClock(false);
  state.counters["step_ms"] = worstStep * 1000.0;
  state.counters["max_error_ms"] = worstError * 1000.0;
  state.counters["mean_error_ms"] = reads ? sumError / reads * 1000.0 : 0.0;
}
BENCHMARK(MusicClockScriptedDevice)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Real time on SDL's dummy driver: how far the clock moved beyond the real time between two
// reads at most (a jump), how often it moves, and how fast it runs against the real clock (1.0:
// the device plays in real time).
void MusicClockDummyDevice(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  plat::SoundEngine engine;
  engine.Init(plat::AudioDeviceDefault, 22000, 0);
  engine.InstallSoftwareMixer();
  plat::SoundStream* song = OpenSong(&engine, "music_clock_bench_device");
  if (!song || !engine.HasDevice()) {
    state.SkipWithError("no audio device");
    return;
  }
  using Clock = std::chrono::steady_clock;
  double worstJump = 0.0, moves = 0.0, seconds = 0.0, played = 0.0, elapsed = 0.0;
  for (auto _ : state) {
    song->Stop();
    song->Play();
    while (song->PlayedSeconds() == 0.0) plat::SleepMs(1);
    const auto begin = Clock::now();
    auto lastTime = begin;
    double last = song->PlayedSeconds();
    const double first = last;
    while (Clock::now() - begin < std::chrono::seconds(5)) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      const double now = song->PlayedSeconds();
      const auto time = Clock::now();
      if (now != last) ++moves;
      worstJump = std::max(worstJump, (now - last) - std::chrono::duration<double>(time - lastTime).count());
      last = now;
      lastTime = time;
    }
    played += last - first;
    elapsed += std::chrono::duration<double>(lastTime - begin).count();
    seconds += 5.0;
  }
  state.counters["jump_ms"] = worstJump * 1000.0;
  state.counters["moves_per_s"] = moves / seconds;
  state.counters["clock_rate"] = elapsed > 0.0 ? played / elapsed : 0.0;
}
BENCHMARK(MusicClockDummyDevice)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
