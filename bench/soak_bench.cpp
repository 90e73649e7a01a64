// A hundred dances in a row in one process, as the soak test plays them (the modes in turn from
// the hub, replays from the results, the perfect player, back to the hub each time): the resident
// memory back at the hub after dance 10 and after dance 100, their ratio (the aim: dance 100 within
// 5% of dance 10), the heap in use at both (flat when nothing leaks: resident memory that grows
// over a flat heap is the allocator's holes), and the sizes of the game's lists after the last
// dance. Needs DISPLAY (Xvfb
// with LIBGL_ALWAYS_SOFTWARE=1 in CI) and the build's placeholder installation.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/globals.h"
#include "shell/random.h"
#include "tests/support/dance_session.h"
#include "tests/support/soak_loop.h"

namespace {

constexpr int DanceCount = 100;
constexpr int EarlyDance = 10;

// The process's resident memory in MB, from the VmRSS line of /proc/self/status; 0 when unread.
double ResidentMegabytes() {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0.0;
  char line[256];
  long kilobytes = 0;
  while (std::fgets(line, sizeof line, status)) {
    if (std::strncmp(line, "VmRSS:", 6) == 0) kilobytes = std::strtol(line + 6, nullptr, 10);
  }
  std::fclose(status);
  return static_cast<double>(kilobytes) / 1024.0;
}

double HeapInUseMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

void BM_HundredDancesResidentMemory(benchmark::State& state) {
  std::string why;
  if (!std::getenv("DISPLAY") || !dancesession::Start(true, &why)) {
    state.SkipWithError(why.empty() ? "no DISPLAY" : why.c_str());
    return;
  }
  SeedRandom(7);
  double early = 0.0, late = 0.0, earlyHeap = 0.0, lateHeap = 0.0;
  int earlyDance = 0, lastDance = 0;
  soak::ListSizes sizes;
  bool ran = false;
  for (auto _ : state) {
    ran = soak::RunSchedule(
        soak::Schedule(DanceCount),
        [&](const soak::Dance& dance, const soak::ListSizes& now) {
          // Dance 10 may go on to its replay: the first return to the hub from then on counts.
          if (earlyDance == 0 && dance.number >= EarlyDance) {
            early = ResidentMegabytes();
            earlyHeap = HeapInUseMegabytes();
            earlyDance = dance.number;
          }
          late = ResidentMegabytes();
          lateHeap = HeapInUseMegabytes();
          lastDance = dance.number;
          sizes = now;
          return true;
        },
        &why);
  }
  dancesession::Close();
  if (!ran || lastDance != DanceCount) {
    state.SkipWithError(("the soak stopped: " + why).c_str());
    return;
  }
  state.counters["rss_early_MB"] = early;
  state.counters["early_dance"] = earlyDance;
  state.counters["rss_100_MB"] = late;
  state.counters["rss_ratio"] = early > 0.0 ? late / early : 0.0;
  state.counters["heap_early_MB"] = earlyHeap;
  state.counters["heap_100_MB"] = lateHeap;
  state.counters["textures"] = static_cast<double>(sizes.textures);
  state.counters["sounds"] = static_cast<double>(sizes.sounds);
  state.counters["scene_objects"] = static_cast<double>(sizes.sceneObjects);
  state.counters["lead_models"] = static_cast<double>(sizes.leadModels);
  state.counters["backup_models"] = static_cast<double>(sizes.backupModels);
}
BENCHMARK(BM_HundredDancesResidentMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
