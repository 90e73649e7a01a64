// The dance frame: one frame of an audition in the placeholder installation (the dance's frame
// handler, the scene update and the drawing of stage, both MD3 dancers, lanes, meter and score
// at 800 x 600), with the game thread's CPU time, the allocations and the song movie's texture
// uploads per frame; the peak memory of a whole dance; and the time the dance's enter handler
// takes beyond its intro clip. Needs DISPLAY (Xvfb with LIBGL_ALWAYS_SOFTWARE=1 in CI) and the
// build's placeholder installation; the enter handler's bench also needs a sound device (SDL's
// dummy driver will do). bench/count_gl_calls counts the GL calls of a dance frame.
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "audio/sound_layer.h"
#include "audio/sound_manager.h"
#include "audio/stage_movie.h"
#include "gameplay/dance.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/video.h"
#include "render/object_factory.h"
#include "render/scene.h"
#include "shell/game_state.h"
#include "shell/random.h"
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

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// The silent mixer played as the session's frame plays it, into a buffer kept from frame to
// frame: the sound device's thread stands in here, and its scratch memory is no allocation of
// the game's frame.
class BenchMixer {
 public:
  void Play(double seconds) {
    owed_ += seconds * MixRate;
    const double whole = std::floor(owed_);
    if (whole < 1.0 || !AudioEngine) return;
    const size_t frames = static_cast<size_t>(whole);
    if (scratch_.size() < frames * 2) scratch_.resize(frames * 2);
    AudioEngine->Render(scratch_.data(), frames);
    owed_ -= whole;
  }

 private:
  static constexpr int MixRate = 44100;  // the session's
  double owed_ = 0.0;
  std::vector<int16_t> scratch_ = std::vector<int16_t>(4096);
};

struct FrameFigures {
  double cpu = 0.0;     // the game thread's CPU seconds: clock, sounds, frame handler, scene, drawing
  double mixCpu = 0.0;  // the same for the mixer
  long allocations = 0;
  long uploads = 0;  // the song movie's texture uploads
  long shown = 0;    // the song movie's frames shown: changes of the picture its decoder holds
  int held = -1;
  long frames = 0;
};

// DanceFrameOnce with the harness's key script left out of the figures.
void MeasuredDanceFrame(BenchMixer& mixer, FrameFigures& figures) {
  const std::vector<uint16_t> keys = dancetest::KeysDueThisFrame(FrameDt, 2.0f);
  const long before = Allocations.load();
  const uint32_t uploads = MovieImageUploadCount();
  const double start = ThreadCpuSeconds();
  plat::AdvanceTestClock(FrameDt);
  dancesession::LiveFrame(FrameDt, keys, true);
  const double drawn = ThreadCpuSeconds();
  mixer.Play(FrameDt);
  figures.mixCpu += ThreadCpuSeconds() - drawn;
  figures.cpu += drawn - start;
  figures.allocations += Allocations.load() - before;
  figures.uploads += MovieImageUploadCount() - uploads;
  const int held = StageMovie ? plat::DecodedVideoFrame(StageMovie->video) : -1;
  if (held != figures.held && figures.frames > 0) ++figures.shown;
  figures.held = held;
  ++figures.frames;
}

void BM_DanceFrame(benchmark::State& state) {
  if (!StartSession(state, true)) return;
  StartAudition();
  BenchMixer mixer;
  FrameFigures figures;
  const double movieFps = StageMovie ? StageMovie->framesPerSecond : 0.0;
  for (auto _ : state) {
    if (CurrentState != StateDance) {
      state.PauseTiming();
      StartAudition();
      state.ResumeTiming();
    }
    MeasuredDanceFrame(mixer, figures);
  }
  const double frames = figures.frames ? static_cast<double>(figures.frames) : 1.0;
  state.counters["cpu_ms_per_frame"] = figures.cpu * 1000.0 / frames;
  state.counters["mix_cpu_ms_per_frame"] = figures.mixCpu * 1000.0 / frames;
  state.counters["allocs_per_frame"] = static_cast<double>(figures.allocations) / frames;
  // Per second of dancing (the frames are FrameDt apart), beside the movie's own frame rate.
  state.counters["movie_uploads_per_s"] = figures.uploads / (frames * FrameDt);
  state.counters["movie_frames_shown_per_s"] = figures.shown / (frames * FrameDt);
  state.counters["movie_fps"] = movieFps;
  dancesession::Close();
}
BENCHMARK(BM_DanceFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The pictures of 320 dancing frames (five seconds: the song movie's loop and the camera's
// shots), folded into one number: two builds that give the same number drew the same pixels.
// Run it alone (--benchmark_filter=Pictures), so that both start from the same state.
void BM_DanceFramePictures(benchmark::State& state) {
  if (!StartSession(state, true)) return;
  std::vector<uint8_t> rgba(800 * 600 * 4);
  uint32_t hash = 2166136261u;  // FNV-1a
  for (auto _ : state) {
    SeedRandom(7);
    StartAudition();
    for (int frame = 0; frame < 320 && CurrentState == StateDance; ++frame) {
      DanceFrameOnce();
      glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
      for (uint8_t byte : rgba) hash = (hash ^ byte) * 16777619u;
    }
  }
  state.counters["picture_hash"] = static_cast<double>(hash);
  dancesession::Close();
}
BENCHMARK(BM_DanceFramePictures)->Unit(benchmark::kSecond)->Iterations(1);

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
  if (!AudioEngine || !AudioEngine->HasDevice()) {
    // Without a device nothing plays the intro clip in real time: the wait would run to its bound.
    state.SkipWithError("no sound device: the enter handler's wait needs one (SDL's dummy driver will do)");
    dancesession::Close();
    return;
  }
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
