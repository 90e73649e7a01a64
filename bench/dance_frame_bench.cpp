// The dance frame: one frame of an audition in the placeholder installation (the dance's frame
// handler, the scene update and the drawing of stage, both MD3 dancers, lanes, meter and score
// at 800 x 600), with the allocations made per frame; the peak memory of a whole dance; and the
// time the dance's enter handler takes beyond its intro clip. Needs DISPLAY (Xvfb with
// LIBGL_ALWAYS_SOFTWARE=1 in CI) and the build's placeholder installation.
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "audio/sound_manager.h"
#include "gameplay/dance.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "render/object_factory.h"
#include "render/scene.h"
#include "shell/game_state.h"
#include "tests/support/dance_harness.h"
#include "tests/support/dance_session.h"

namespace {
std::atomic<long> Allocations{0};
}  // namespace

// Every allocation of the program is counted, so the frame can be checked for any. The pair
// stays together: what this new takes from malloc, this delete gives back to free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  Allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using dancesession::FrameDt;

bool StartSession(benchmark::State& state, bool silent) {
  std::string why;
  if (!std::getenv("DISPLAY") || !dancesession::Start(silent, &why)) {
    state.SkipWithError(why.empty() ? "no DISPLAY" : why.c_str());
    return false;
  }
  return true;
}

void StartAudition() {
  MachineTier = TierMedium;  // the song movie plays on the stage's screen
  dancesession::StartDance(ModeAudition1);
  dancesession::RunToPhase(PhaseDancing);
  for (int i = 0; i < 128; ++i) dancesession::Frame(FrameDt);  // symbols on the lanes
}

// One frame: the perfect player's keys, the frame handler, the scene update and the drawing.
void DanceFrameOnce() {
  dancesession::Frame(FrameDt, dancetest::KeysDueThisFrame(FrameDt, 2.0f), true);
}

void BM_DanceFrame(benchmark::State& state) {
  if (!StartSession(state, true)) return;
  StartAudition();
  long allocations = 0, frames = 0;
  for (auto _ : state) {
    if (CurrentState != StateDance) {
      state.PauseTiming();
      StartAudition();
      state.ResumeTiming();
    }
    const long before = Allocations.load();
    DanceFrameOnce();
    allocations += Allocations.load() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
  dancesession::Close();
}
BENCHMARK(BM_DanceFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A whole audition, lead-in to results, every frame drawn; the process's peak resident memory.
void BM_WholeDancePeakMemory(benchmark::State& state) {
  if (!StartSession(state, true)) return;
  long frames = 0;
  for (auto _ : state) {
    MachineTier = TierMedium;
    dancesession::StartDance(ModeAudition1);
    while (CurrentState == StateDance) {
      DanceFrameOnce();
      ++frames;
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["frames"] = static_cast<double>(frames);
  dancesession::Close();
}
BENCHMARK(BM_WholeDancePeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

// The enter handler on the real clock with the sound playing in real time: its whole time, less
// the intro clip's length (the clip plays while the scene loads, and the wait ends with it).
void BM_DanceEnterBeyondIntroClip(benchmark::State& state) {
  if (!StartSession(state, false)) return;
  double beyond = 0.0, total = 0.0, clip = 0.0, paced = 0.0;
  long runs = 0;
  for (auto _ : state) {
    SetGameState(StateLoading);
    const int32_t firstAutoId = AutoIdCounter;
    const double start = plat::NowSeconds();
    MachineTier = TierMedium;
    dancesession::StartDance(ModeAudition1);
    const double took = plat::NowSeconds() - start;
    SoundEntry* intro = FindSound(CurrentVoiceClip);
    const double length = intro && intro->stream && intro->stream->SampleRate() > 0
                              ? static_cast<double>(intro->stream->LengthFrames()) / intro->stream->SampleRate()
                              : 0.0;
    // The factory's pacing: 100 ms before each of rows 14, 21, 28 and 35 and each automatic id
    // (1000 up) that is a multiple of 7.
    int waits = 4;
    for (int32_t id = 1000 + firstAutoId; id < 1000 + AutoIdCounter; ++id) waits += id % 7 == 0;
    paced += waits * 0.1;
    total += took;
    clip += length;
    beyond += took - length;
    ++runs;
    state.SetIterationTime(took);
  }
  state.counters["enter_s"] = total / runs;
  state.counters["intro_clip_s"] = clip / runs;
  state.counters["beyond_clip_s"] = beyond / runs;
  state.counters["paced_waits_s"] = paced / runs;
  dancesession::Close();
}
BENCHMARK(BM_DanceEnterBeyondIntroClip)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(3);

}  // namespace
