// The lanes and the judge over whole simulated charts: every frame scrolls 150 and more symbols,
// takes the player's presses and judges the move that comes due.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "frontend/progress.h"
#include "gameplay/dance_state.h"
#include "gameplay/judge.h"
#include "gameplay/lanes.h"
#include "gameplay/move_table.h"
#include "gameplay/phrase_table.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "shell/app.h"
#include "shell/input.h"
#include "shell/random.h"
#include "tables/gameplay_tables.h"

namespace {

constexpr float Dt = 1.0f / 60.0f;
// Ids carry on from chart to chart, so a new symbol does not repeat the id of an earlier one.
int NextId = 100000;

// Only the id goes back to the lanes; the object stays in the scene registry until it is deleted
// there.
int MakeSymbol(const ObjectDescriptor& row) {
  SpriteObject* s = new SpriteObject();
  s->kind = KindSprite;
  s->id = NextId++;
  s->mode = SpriteScreen;
  s->SetPosition(row.x, row.y, row.z);
  RegisterObject(s);
  return s->id;
}

void Quiet(int) {}
void QuietNone() {}
void QuietSong(const char*) {}
void QuietNext(int, int) {}
const JudgeEffects Silent = {Quiet, QuietNone, QuietNone, QuietSong, Quiet, QuietNext};

// DeleteObject hands back the iterator to go on from, so the loop must not advance it itself.
void ClearObjects() {
  for (auto it = SceneObjects.begin(); it != SceneObjects.end();) it = DeleteObject(it);
}

// One dance of the mode from the opening phrase to the chart's end, the player hitting every
// symbol within `tolerance` px of the line (a wide tolerance misses some and freestyles).
int PlayChart(int mode, uint32_t seed, float tolerance) {
  ClearObjects();
  GameMode = mode;
  ReplayFlag = 0;
  Score = 0;
  DancePhase = PhaseDancing;
  PauseMenuState = PauseNone;
  FinaleState = FinaleOff;
  LaneFreeze = 0.0f;
  PhraseLevel = StartPhraseLevel[mode];
  // Seeding comes before the tables are built, so random draws made there repeat for the same
  // seed.
  SeedRandom(seed);
  BuildMoveTables();
  ResetLaneState();
  ResetChartState();
  CreateLanePool();
  BuildPhraseTable();
  float stateTime = 0.0f;
  int frames = 0;
  std::vector<uint16_t> keys;
  // The cap ends a chart that does not reach its last phase: 100000 frames are about 28 minutes of
  // simulated time.
  while (DancePhase != PhaseAfterSong && frames < 100000) {
    stateTime += Dt;
    if (stateTime > NextMoveTime) ScheduleNextMove();
    keys.clear();
    // A frozen lane does not scroll this frame, so the prediction below must not move the symbol
    // either.
    float step = LaneFreeze > 0.0f ? 0.0f : Dt;
    for (const LaneSprite& symbol : LaneSprites) {
      if (symbol.state != LanePending || symbol.queueSlot < 0) continue;
      SpriteObject* s = LaneSymbolSprite(symbol);
      // The presses are chosen before the update scrolls the symbols, so the test uses the height
      // after this step. At a speed of 120, for example, a step is 2 px: a symbol 4 px above the
      // line counts as 2 px off and is pressed with a tolerance of 3.
      if (s && std::fabs(s->position.y - step * LaneSpeed[mode] - LaneTargetLine) <= tolerance)
        keys.push_back(LaneKeys[symbol.lane]);
    }
    for (uint16_t k : keys) KeyState[k] = InputPressed;
    UpdateLanesAndJudge(Dt);
    // Released straight after the update, so a press lasts one frame and does not carry into the
    // next.
    for (uint16_t k : keys) KeyState[k] = InputUp;
    ++frames;
  }
  return frames;
}

void BM_WholeChart(benchmark::State& state) {
  SetLaneSymbolMaker(MakeSymbol);
  SetJudgeEffects(&Silent);
  int mode = static_cast<int>(state.range(0));
  float tolerance = static_cast<float>(state.range(1));
  uint32_t seed = 1;
  int64_t frames = 0;
  // Each iteration plays another seed, starting from 1 in each run, so runs of equal length play
  // the same charts.
  for (auto _ : state) frames += PlayChart(mode, seed++, tolerance);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["frames/chart"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  ClearObjects();
  // The lane entries go too, since the sprites they refer to have just been deleted.
  LaneSprites.clear();
  SetLaneSymbolMaker(nullptr);
  SetJudgeEffects(nullptr);
}
BENCHMARK(BM_WholeChart)
    ->Args({ModeAudition1, 3})
    ->Args({ModeKeepUp, 3})
    ->Args({ModeConcert2, 30})
    ->Unit(benchmark::kMillisecond);

}  // namespace
