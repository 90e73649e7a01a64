// Lanes against the song in real time: a perfect dance on the real clock, frames paced to 60 a
// second by sleeping, the song on SDL's audio device (the dummy driver in CI) with the music
// clock as the game reads it. Reports the largest drift of a symbol's crossing from the song
// time the chart gave it, over the whole chart and in each half, and where the first symbol
// crosses against its click. On SDL's dummy driver the song plays on that driver's own loose
// timing (music_clock_bench's clock_rate), so the figures there are the driver's as much as the
// game's. Needs DISPLAY and the build's placeholder installation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/clock.h"
#include "shell/game_state.h"
#include "tables/gameplay_tables.h"
#include "tests/support/dance_harness.h"
#include "tests/support/dance_session.h"
#include "tests/support/lane_sync.h"

namespace {

constexpr double FrameSlot = 1.0 / 60.0;
constexpr float FrameTimeLimit = 0.15f;  // as the main loop clamps a long frame

void BM_LaneSyncRealTime(benchmark::State& state) {
  std::string why;
  if (!std::getenv("DISPLAY") || !dancesession::Start(false, &why)) {
    state.SkipWithError(why.empty() ? "no DISPLAY" : why.c_str());
    return;
  }
  const int mode = static_cast<int>(state.range(0));
  lanesync::SyncMeter meter;
  std::vector<double> onsets = lanesync::ClickOnsets(DanceSongFiles[mode]);
  double seconds = 0.0;
  for (auto _ : state) {
    dancesession::StartDance(mode);
    meter.Start();
    plat::FramePacer pacer(1.0 / FrameSlot);  // as the main loop paces its frames
    const double start = plat::NowSeconds();
    double last = start;
    while (CurrentState == StateDance) {
      const double now = pacer.WaitForFrameSlot();
      const float dt = std::min(static_cast<float>(now - last), FrameTimeLimit);
      last = now;
      meter.BeforeFrame(dt);
      dancesession::LiveFrame(dt, dancetest::KeysDueThisFrame(static_cast<float>(FrameSlot), 4.0f));
      meter.AfterFrame();
    }
    seconds = plat::NowSeconds() - start;
  }
  const auto& crossings = meter.Crossings();
  const size_t half = crossings.size() / 2;
  state.counters["crossings"] = static_cast<double>(crossings.size());
  state.counters["dance_s"] = seconds;
  state.counters["drift_ms"] = meter.LargestDrift() * 1000.0;
  state.counters["drift_first_half_ms"] = meter.LargestDrift(0, half) * 1000.0;
  state.counters["drift_second_half_ms"] = meter.LargestDrift(half) * 1000.0;
  if (!crossings.empty()) {
    state.counters["last_minus_first_ms"] = (crossings.back().offset - crossings.front().offset) * 1000.0;
    if (!onsets.empty()) state.counters["first_from_click_ms"] = meter.FirstFromItsClick(onsets) * 1000.0;
  }
  dancesession::Close();
}
BENCHMARK(BM_LaneSyncRealTime)->Arg(ModeAudition1)->Arg(ModeKeepUp)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
