#include "gameplay/judge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "frontend/progress.h"
#include "gameplay/chart_edit.h"
#include "gameplay/dance_state.h"
#include "gameplay/lanes.h"
#include "gameplay/meter_display.h"
#include "gameplay/move_table.h"
#include "gameplay/phrase_table.h"
#include "gameplay/voice_feedback.h"
#include "shell/app.h"
#include "shell/input.h"
#include "shell/random.h"
#include "tables/gameplay_tables.h"
#include "tests/support/dance_harness.h"

namespace {

using dancetest::FrameDt;

constexpr float Skip = NAN;  // no press for that symbol

// Plays slot `slot` with a press per symbol (in SymbolsOfSlot order) when the symbol is `offset`
// px above the line (negative: below), plus extra lane presses at given leads before the due
// time; then runs frames until the slot is judged.
struct Extra {
  int lane;
  float lead;  // px before the due time
};
void PlaySlot(int slot, const std::vector<float>& offsets, const std::vector<Extra>& extras = {}) {
  std::vector<int> symbols = dancetest::SymbolsOfSlot(slot);
  std::vector<bool> pressed(symbols.size(), false);
  std::vector<bool> extraDone(extras.size(), false);
  for (int frame = 0; frame < 100000 && JudgeSlot <= slot && DancePhase != PhaseAfterSong; ++frame) {
    std::vector<uint16_t> keys;
    float step = FrameDt - std::min(LaneFreeze, FrameDt);
    float nextScroll = LaneScroll + FrameDt * LaneSpeed[GameMode];
    for (size_t i = 0; i < symbols.size() && i < offsets.size(); ++i) {
      if (pressed[i] || std::isnan(offsets[i])) continue;
      float next = dancetest::SymbolY(symbols[i]) - step * LaneSpeed[GameMode];
      if (next <= LaneTargetLine + offsets[i]) {
        keys.push_back(LaneKeys[LaneSprites[symbols[i]].lane]);
        pressed[i] = true;
      }
    }
    for (size_t i = 0; i < extras.size(); ++i) {
      if (extraDone[i] || MoveQueue.times[slot] - nextScroll > extras[i].lead) continue;
      keys.push_back(LaneKeys[extras[i].lane]);
      extraDone[i] = true;
    }
    dancetest::Frame(FrameDt, keys);
  }
}

class JudgeTest : public ::testing::Test {
 protected:
  void TearDown() override { dancetest::End(); }
  // Symbols placed a little after their move's due time, as the beat-grid snap leaves them.
  void Start(int mode) {
    dancetest::Begin(mode);
    ChartCursor = ChartTime + 0.1f;
  }
};

TEST_F(JudgeTest, HitFivePixelsFromTheLineScoresAndRaisesTheMeter) {
  Start(ModeAudition1);
  Meter = 5;
  dancetest::QueueMoves({8});  // Up on the first beat
  PlaySlot(0, {5.0f});
  EXPECT_EQ(Meter, 6);
  EXPECT_EQ(Score, 152);  // 43 px of window left x 0.05 = 2, plus the lane speed 150
  EXPECT_EQ(MoveQueue.results[0], 8);
  EXPECT_TRUE(dancetest::Called("anim 0 1 8"));
  EXPECT_EQ(JudgeResult, JudgeNone);
  EXPECT_EQ(HitCount, 0);
  EXPECT_EQ(ComboCount, 0);
  EXPECT_EQ(dancetest::ObjectY(FirstMeterObject + 6), 0.0f);
}

TEST_F(JudgeTest, Verdicts) {
  struct Case {
    const char* name;
    int move;
    std::vector<float> offsets;
    std::vector<Extra> extras;
    int result;     // JudgeResult seen by the lead's SetAnimation
    int judged;     // JudgedMove seen there
    int recorded;   // MoveQueue.results
    int meter;      // from 5
  };
  const Case cases[] = {
      {"all hit", 30, {0, 0, 0}, {}, JudgeSuccess, 30, 30, 6},
      // An extra Up in the second beat turns move 8's keys into move 7.
      {"extra key forms another move", 8, {0}, {{0, 60.0f}}, JudgeFreestyle, 7, 7, 3},
      {"extra key forms nothing", 8, {0}, {{1, 100.0f}}, JudgeFail, 0, -1, 3},
      // Up pressed 50 px early is outside the 48 px window, yet on its beat: the keys are the
      // queued move, but not all on their symbols.
      {"key outside the window", 30, {50.0f, 0, 0}, {}, JudgeFail, 0, -1, 3},
      {"nothing pressed", 30, {Skip, Skip, Skip}, {}, JudgeFail, 0, -1, 3},
      // A press more than four spacings before the due time is dropped, not held against the
      // move.
      {"press earlier than four spacings dropped", 8, {0}, {{2, 200.0f}}, JudgeSuccess, 8, 8, 6},
      {"press inside four spacings counts", 8, {0}, {{2, 150.0f}}, JudgeFail, 0, -1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(ModeAudition1);
    Meter = 5;
    dancetest::QueueMoves({c.move});
    PlaySlot(0, c.offsets, c.extras);
    EXPECT_TRUE(dancetest::Called("anim 0 " + std::to_string(c.result) + " " + std::to_string(c.judged)))
        << (dancetest::Calls().empty() ? "" : dancetest::Calls().back());
    EXPECT_EQ(MoveQueue.results[0], c.recorded);
    EXPECT_EQ(Meter, c.meter);
    // Symbols of a failed move turn red once past the window; a success's stay green.
    for (int i : dancetest::SymbolsOfSlot(0))
      EXPECT_EQ(LaneSprites[i].state, c.result == JudgeSuccess ? LaneHit : LaneMissed);
    dancetest::End();
  }
}

TEST_F(JudgeTest, OnePressHitsOnlyTheFirstPendingSymbolOfItsLane) {
  Start(ModeAudition1);
  dancetest::QueueMoves({9});  // Up on all three beats
  std::vector<int> ups = dancetest::SymbolsOfSlot(0);
  ASSERT_EQ(ups.size(), 3u);
  float step = FrameDt * LaneSpeed[GameMode];
  dancetest::SetSymbolY(ups[0], 160.0f + step);
  dancetest::SetSymbolY(ups[1], 170.0f + step);
  dancetest::Frame(FrameDt, {DIK_UP});
  EXPECT_EQ(LaneSprites[ups[0]].state, LaneHit);
  EXPECT_EQ(LaneSprites[ups[1]].state, LanePending);
  EXPECT_EQ(HitCount, 1);
  EXPECT_EQ(ComboCount, 1);
  dancetest::Frame(FrameDt, {DIK_UP});
  EXPECT_EQ(LaneSprites[ups[1]].state, LaneHit);
  EXPECT_EQ(HitCount, 2);
}

TEST_F(JudgeTest, SpaceLaneTakesReturnAndKeypadEnterOtherLanesDoNot) {
  struct Case {
    int move;
    int lane;  // the lane of the symbol under test
    uint16_t key;
    bool hit;
  };
  const Case cases[] = {
      {4, 4, DIK_SPACE, true}, {4, 4, DIK_RETURN, true}, {4, 4, DIK_NUMPADENTER, true},
      {4, 2, DIK_RETURN, false}, {8, 0, DIK_RETURN, false}, {8, 0, DIK_UP, true},
      {8, 0, DIK_DOWN, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Start(ModeAudition1);
    dancetest::QueueMoves({c.move});
    int first = -1;
    for (int i : dancetest::SymbolsOfSlot(0))
      if (first < 0 && LaneSprites[i].lane == c.lane) first = i;
    ASSERT_GE(first, 0);
    dancetest::SetSymbolY(first, 150.0f + FrameDt * LaneSpeed[GameMode]);
    dancetest::Frame(FrameDt, {c.key});
    EXPECT_EQ(LaneSprites[first].state == LaneHit, c.hit);
    EXPECT_EQ(HitCount, c.hit ? 1 : 0);
    dancetest::End();
  }
}

TEST_F(JudgeTest, MeterBelowZeroLosesTheDanceAndMarksTheRestNotDanced) {
  Start(ModeAudition2);
  Meter = 1;
  dancetest::QueueMoves({8, 3, 8});
  PlaySlot(0, {Skip});
  EXPECT_EQ(Meter, 0);
  EXPECT_EQ(DancePhase, PhaseAfterSong);
  EXPECT_EQ(DancePassed, 0);
  EXPECT_TRUE(dancetest::Called("next 3 69"));
  EXPECT_TRUE(dancetest::Called("next 4 67"));
  EXPECT_EQ(MoveQueue.results[0], -1);
  EXPECT_EQ(MoveQueue.results[1], ResultNotDanced);
  EXPECT_EQ(MoveQueue.results[2], ResultNotDanced);
  EXPECT_EQ(dancetest::ObjectY(FirstMeterObject), 0.0f);
}

TEST_F(JudgeTest, PracticeMeterNeverFallsAndEightMissesLowerTheLevel) {
  Start(ModePractice);
  PhraseLevel = 2;
  LevelDownClip = 77;
  for (int i = 0; i < 10; ++i) dancetest::QueueMoves({8});
  for (int slot = 0; slot < 8; ++slot) PlaySlot(slot, {Skip});
  EXPECT_EQ(Meter, 10);
  EXPECT_EQ(PhraseLevel, 1);
  EXPECT_TRUE(dancetest::Called("voice 77"));
  EXPECT_EQ(MissStreak, 0);
  for (int i = 0; i < MeterLevels; ++i) EXPECT_EQ(dancetest::ObjectY(FirstMeterObject + i), -260.0f);
  LevelDownClip = -1;
}

TEST_F(JudgeTest, EightSuccessesShowStylinRaiseTheLevelAndPay) {
  Start(ModeConcert1);
  PhraseLevel = 3;
  for (int i = 0; i < 17; ++i) dancetest::QueueMoves({8});
  for (int slot = 0; slot < 7; ++slot) PlaySlot(slot, {0});
  int before = Score;
  PlaySlot(7, {0});
  EXPECT_TRUE(dancetest::ObjectVisible(StylinPictureObject));
  EXPECT_EQ(PhraseLevel, 4);
  EXPECT_EQ(Score - before, SuccessPoints(ModeConcert1, 1, HitDistances) + 200);
  EXPECT_EQ(SuccessStreak, 0);
  PlaySlot(8, {0});
  EXPECT_FALSE(dancetest::ObjectVisible(StylinPictureObject));
  // Level 4 is the mode's top: the next streak still pays, and the level stays where it is.
  ASSERT_EQ(MaxPhraseLevel[ModeConcert1], 4);
  FillerCounter = 0;  // no filler move in this run
  for (int slot = 9; slot < 15; ++slot) PlaySlot(slot, {0});
  before = Score;
  PlaySlot(15, {0});
  EXPECT_TRUE(dancetest::ObjectVisible(StylinPictureObject));
  EXPECT_EQ(Score - before, SuccessPoints(ModeConcert1, 1, HitDistances) + 200);
  EXPECT_EQ(PhraseLevel, MaxPhraseLevel[ModeConcert1]);
}

TEST_F(JudgeTest, BankedModeEarnsNoPoints) {
  Start(ModeAudition1);
  Progress.BankedScore[ModeAudition1] = 1234;
  dancetest::QueueMoves({8});
  PlaySlot(0, {0});
  EXPECT_EQ(MoveQueue.results[0], 8);
  EXPECT_EQ(Score, 0);
}

TEST_F(JudgeTest, PointsAreSummedInWholeTwentieths) {
  // Hits whose window left sums to a whole number of points are worth exactly that: 46 + 33 + 1
  // = 80 twentieths is 4 points, which a running float sum of 0.05 steps makes 3.
  struct Case {
    int mode;
    std::vector<float> distances;
    int points;
  };
  const Case cases[] = {
      {ModeAudition1, {0, 0, 0}, 7 + 150},
      {ModeAudition1, {10, 20, 30}, 4 + 150},
      {ModeAudition1, {5}, 2 + 150},
      {ModeAudition1, {2, 15, 47}, 4 + 150},
      {ModeConcert2, {6}, 1 + 170},           // 26 - 6 = 20
      {ModeAudition2, {0, 1}, 3 + 150},       // 39 + 38 = 77
  };
  for (const Case& c : cases)
    EXPECT_EQ(SuccessPoints(c.mode, static_cast<int>(c.distances.size()), c.distances.data()), c.points)
        << c.distances.size();
}

TEST_F(JudgeTest, KeepUpFinaleRunsOnceAndPaysTheBonus) {
  Start(ModeKeepUp);
  FinaleClip = 55;
  dancetest::QueueMoves({8});
  PlaySlot(0, {0});
  ASSERT_EQ(JudgeSlot, 1);
  dancetest::Frame(FrameDt);  // the queue is exhausted: the finale is appended
  EXPECT_EQ(FinaleState, FinaleScheduled);
  EXPECT_EQ(MoveQueue.length, 7);
  EXPECT_TRUE(dancetest::Called("voice 55"));
  EXPECT_TRUE(dancetest::Called("cheer"));
  int scoreBefore = Score;
  ASSERT_TRUE(dancetest::RunUntilJudged(1));
  EXPECT_EQ(FinaleState, FinaleSongPlaying);
  EXPECT_TRUE(dancetest::Called(std::string("song ") + FinaleSongFile));
  EXPECT_TRUE(dancetest::ObjectVisible(YouDidItPictureObject));
  ASSERT_TRUE(dancetest::RunUntilJudged(6));
  EXPECT_EQ(DancePhase, PhaseDancing);
  dancetest::Frame(FrameDt);  // the second chart end passes the dance
  EXPECT_EQ(DancePhase, PhaseAfterSong);
  EXPECT_EQ(DancePassed, 1);
  EXPECT_EQ(FinaleState, FinaleOff);
  EXPECT_EQ(Score - scoreBefore, 4000);
  EXPECT_EQ(dancetest::CountCalls("song "), 1);
  EXPECT_EQ(dancetest::CountCalls("voice 55"), 1);
  EXPECT_TRUE(dancetest::Called("next 3 0"));
  EXPECT_TRUE(dancetest::Called("next 4 68"));
  EXPECT_TRUE(dancetest::Called("fadeout"));
  EXPECT_TRUE(LaneSprites.empty());
  FinaleClip = -1;
}

TEST_F(JudgeTest, NoFillerIsInsertedIntoTheKeepUpFinale) {
  // Fourteen successes end the chart too close to its end for a filler; the run of successes
  // then carries into the finale, which must stay its own six moves.
  Start(ModeKeepUp);
  SeedRandom(5);
  for (int i = 0; i < 14; ++i) dancetest::QueueMoves({8});
  for (int slot = 0; slot < 14; ++slot) PlaySlot(slot, {0});
  ASSERT_EQ(MoveQueue.length, 14);
  ASSERT_GT(FillerCounter, 12);
  dancetest::Frame(FrameDt);
  ASSERT_EQ(FinaleState, FinaleScheduled);
  const int scoreBefore = Score;
  ASSERT_TRUE(dancetest::RunUntilJudged(19));
  EXPECT_EQ(MoveQueue.length, 20);
  for (int slot = 14; slot < MoveQueue.length; ++slot) EXPECT_LT(MoveQueue.ids[slot], FirstFillerMove) << slot;
  dancetest::Frame(FrameDt);
  EXPECT_EQ(DancePhase, PhaseAfterSong);
  EXPECT_EQ(Score - scoreBefore, 4000);  // the finale's bonus and nothing else
}

TEST_F(JudgeTest, PassedAuditionPlaysItsOutroAndFailedOneReacts) {
  struct Case {
    int mode;
    int meter;
    bool passed;
    int bonus;
  };
  const Case cases[] = {{ModeAudition1, 9, true, 1000}, {ModeConcert3, 9, true, 3500},
                        {ModeAudition1, 5, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Start(c.mode);
    OutroClip = 66;
    dancetest::QueueMoves({8});
    PlaySlot(0, {0});
    Meter = c.meter;
    int before = Score;
    dancetest::Frame(FrameDt);
    EXPECT_EQ(DancePhase, PhaseAfterSong);
    EXPECT_EQ(DancePassed, c.passed ? 1 : 0);
    EXPECT_EQ(Score - before, c.bonus);
    EXPECT_EQ(dancetest::Called("voice 66"), c.passed);
    EXPECT_EQ(dancetest::Called("cheer"), c.passed && c.mode == ModeConcert3);
    EXPECT_TRUE(dancetest::Called(c.passed ? "next 4 68" : "next 4 67"));
    OutroClip = -1;
    dancetest::End();
  }
}

TEST_F(JudgeTest, APracticeChartEndsWithItsOutroAndNoBonus) {
  // The practice meter never falls, so a practice chart ends passed: its outro speaks, the lead
  // stands idle, the partner cheers, and no points are paid; with the meter set low the outro
  // still speaks and nobody reacts.
  const struct {
    int meter;
    bool passed;
  } cases[] = {{10, true}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.meter);
    Start(ModePractice);
    OutroClip = 77;
    dancetest::QueueMoves({8, 8});
    PlaySlot(0, {0});
    PlaySlot(1, {Skip});  // a miss costs nothing in practice
    EXPECT_EQ(Meter, 10);
    Meter = c.meter;
    const int before = Score;
    dancetest::Frame(FrameDt);
    EXPECT_EQ(DancePhase, PhaseAfterSong);
    EXPECT_EQ(DancePassed, c.passed ? 1 : 0);
    EXPECT_EQ(Score, before);
    EXPECT_EQ(dancetest::CountCalls("voice 77"), 1);
    EXPECT_FALSE(dancetest::Called("cheer"));
    EXPECT_EQ(dancetest::Called("next 3 0"), c.passed);
    EXPECT_EQ(dancetest::Called("next 4 68"), c.passed);
    EXPECT_FALSE(dancetest::Called("next 4 67"));
    EXPECT_TRUE(dancetest::Called("fadeout"));
    EXPECT_TRUE(LaneSprites.empty());
    OutroClip = -1;
    dancetest::End();
  }
}

TEST_F(JudgeTest, ReplayShowsTheRecordedVerdictsAndWritesNothing) {
  Start(ModeAudition3);
  constexpr int Slots = 12;
  for (int i = 0; i < Slots; ++i) dancetest::QueueMoves({8});
  // The recorded dance: a failure at slot 1, a freestyle at slot 2, then nine successes in a
  // row (a streak that would pay and raise the level in a real dance).
  for (int i = 0; i < Slots; ++i) MoveQueue.results[i] = i == 1 ? -1 : i == 2 ? 7 : 8;
  DancePassed = 1;
  ReplayFlag = 1;
  PhraseLevel = 3;
  int queued = MoveQueue.length;
  for (int frame = 0; frame < 100000 && DancePhase != PhaseAfterSong; ++frame)
    dancetest::Frame(FrameDt, {DIK_UP, DIK_DOWN});  // keys are not read
  EXPECT_EQ(DancePhase, PhaseAfterSong);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(PhraseLevel, 3);
  EXPECT_EQ(MoveQueue.length, queued);  // no filler either
  EXPECT_EQ(Meter, 10);
  EXPECT_EQ(HitCount, 0);
  for (int i = 0; i < Slots; ++i) {
    EXPECT_EQ(MoveQueue.results[i], i == 1 ? -1 : i == 2 ? 7 : 8);
    EXPECT_TRUE(dancetest::Called("anim " + std::to_string(i) + (i == 1 ? " -1 0" : i == 2 ? " 1 7" : " 1 8")));
  }
  EXPECT_EQ(dancetest::CountCalls("voice"), 0);
  EXPECT_FALSE(dancetest::ObjectVisible(StylinPictureObject));
  for (int i = 0; i < MeterLevels; ++i) EXPECT_EQ(dancetest::ObjectY(FirstMeterObject + i), -260.0f);
  EXPECT_TRUE(dancetest::Called("next 3 0"));
  EXPECT_TRUE(dancetest::Called("next 4 68"));  // the recorded dance passed
  EXPECT_EQ(DancePassed, 1);
}

TEST_F(JudgeTest, ReplayOfALostDanceStopsWhereTheDanceWasLost) {
  Start(ModeAudition1);
  Meter = 1;
  dancetest::QueueMoves({8, 8, 8, 8});
  PlaySlot(0, {Skip});
  ASSERT_EQ(DancePhase, PhaseAfterSong);

  ReplayFlag = 1;
  ResetLaneState();
  DancePhase = PhaseDancing;
  dancetest::Calls().clear();
  for (int frame = 0; frame < 100000 && DancePhase != PhaseAfterSong; ++frame) dancetest::Frame(FrameDt);
  EXPECT_EQ(DancePhase, PhaseAfterSong);
  EXPECT_TRUE(dancetest::Called("anim 0 -1 0"));
  EXPECT_EQ(dancetest::CountCalls("anim"), 1);  // slots 1 to 3 were never danced
  EXPECT_TRUE(dancetest::Called("next 3 69"));
  EXPECT_TRUE(dancetest::Called("next 4 67"));
}

TEST_F(JudgeTest, PauseFreezesScrollSymbolsAndJudging) {
  Start(ModeAudition1);
  dancetest::QueueMoves({8});
  int sym = dancetest::SymbolsOfSlot(0)[0];
  dancetest::SetSymbolY(sym, 150.0f);
  LaneScroll = MoveQueue.times[0] + 1.0f;  // due
  float scroll = LaneScroll;
  PauseMenuState = PauseMenu;
  for (int i = 0; i < 10; ++i) dancetest::Frame(FrameDt, {DIK_UP});
  EXPECT_EQ(LaneScroll, scroll);
  EXPECT_EQ(dancetest::SymbolY(sym), 150.0f);
  EXPECT_EQ(JudgeSlot, 0);
  EXPECT_EQ(HitCount, 0);
  EXPECT_TRUE(dancetest::Calls().empty());
  PauseMenuState = PauseNone;
  dancetest::Frame(FrameDt);
  EXPECT_EQ(JudgeSlot, 1);
}

TEST_F(JudgeTest, LongRunOfSuccessesInsertsAFillerPaidAsAutomaticSuccess) {
  Start(ModeAudition1);
  SeedRandom(7);
  for (int i = 0; i < 20; ++i) dancetest::QueueMoves({8});
  for (int slot = 0; slot < 13; ++slot) PlaySlot(slot, {0});
  ASSERT_EQ(MoveQueue.length, 21);  // the thirteenth success inserted a filler at slot 13
  EXPECT_GE(MoveQueue.ids[13], FirstFillerMove);
  EXPECT_EQ(FillerCounter, 0);
  int before = Score;
  ASSERT_TRUE(dancetest::RunUntilJudged(13));
  EXPECT_EQ(Score - before, 500);
  EXPECT_TRUE(dancetest::Called("anim 13 1 " + std::to_string(FillerMove)));
  EXPECT_EQ(MoveQueue.results[13], MoveQueue.ids[13]);
}

TEST_F(JudgeTest, WholeChartAutoPlayedPasses) {
  dancetest::Begin(ModeAudition1);
  SeedRandom(3);
  ResetChartState();
  BuildPhraseTable();
  ASSERT_GT(MoveQueue.length, 0);
  // The dance state's scheduling, driven on the chart clock.
  float stateTime = 0.0f;
  int frames = 0;
  while (DancePhase != PhaseAfterSong && frames < 400000) {
    stateTime += FrameDt;
    if (stateTime > NextMoveTime) ScheduleNextMove();
    dancetest::AutoPlay(2.0f, 1);
    ++frames;
  }
  EXPECT_EQ(DancePhase, PhaseAfterSong);
  EXPECT_EQ(DancePassed, 1);
  int fails = 0;
  for (int i = 0; i < MoveQueue.length; ++i) fails += MoveQueue.results[i] < 0;
  EXPECT_EQ(fails, 0);
  EXPECT_GT(Score, 1000);
}

}  // namespace
