/*
 * Exercises the edits that shift a running dance's chart: snapping it to the music's beat, pushing
 * a filler move into the queue, appending the finale and clamping the phrase level. All of them
 * work on global state, so each test sets the queue, cursor or mode it needs between the harness's
 * Begin and End. ChartCursor, ChartTime and NextMoveTime are in seconds, while MoveQueue.times
 * holds seconds multiplied by LaneSpeed. A delay of d seconds therefore adds d to the first three
 * and d * LaneSpeed to the queued times.
 */
#include "gameplay/chart_edit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "gameplay/judge.h"
#include "gameplay/lanes.h"
#include "gameplay/move_table.h"
#include "gameplay/phrase_table.h"
#include "shell/random.h"
#include "tables/gameplay_tables.h"
#include "tests/support/dance_harness.h"

namespace {

class ChartEditTest : public ::testing::Test {
 protected:
  void SetUp() override { dancetest::Begin(ModeAudition1); }
  void TearDown() override { dancetest::End(); }
};

TEST_F(ChartEditTest, ResyncMovesTheCursorToTheNextBeatOfTheMusicClock) {
  // No song playing: the music clock reads 0.
  struct Case {
    int mode;
    float cursor;
    float expected;
  };
  const Case cases[] = {
      {ModeAudition1, 7.0f, 7.15273f},  // 22.44 beats: on to beat 23
      {ModePractice, 7.0f, 0.0f},       // checked by rule below
  };
  for (const Case& c : cases) {
    GameMode = c.mode;
    ChartCursor = c.cursor;
    ChartTime = 3.0f;
    ResyncChartToBeat();
    float s = SecondsPerBeat[c.mode];
    // Inverts the grid: the lane offset of 3 * 44 / LaneSpeed comes off before dividing by the
    // beat. The cursor must move strictly forward, by at most one beat.
    float beats = (ChartCursor - 44.0f / LaneSpeed[c.mode] * 3.0f) / s;
    EXPECT_NEAR(beats, std::round(beats), 1e-3) << "lands on a beat of the grid";
    EXPECT_GT(ChartCursor, c.cursor);
    EXPECT_LE(ChartCursor - c.cursor, s + 1e-5f);
    if (c.expected > 0.0f) {
      EXPECT_NEAR(ChartCursor, c.expected, 1e-4);
    }
    EXPECT_EQ(ChartTime, 3.0f);
  }
}

// The filler takes the judging slot and the moves from there on shift up by one. Symbols refer to
// moves by slot number, so theirs must grow too, or they would belong to the wrong move. The lanes
// stand still for d seconds to match the later times.
TEST_F(ChartEditTest, FillerDelaysTheRestRenumbersTheirSymbolsAndFreezesTheLanes) {
  dancetest::QueueMoves({8, 30, 10, 9});
  JudgeSlot = 1;  // slot 0 judged; three still queued behind it
  std::vector<float> before(MoveQueue.times, MoveQueue.times + 4);
  std::vector<int> slotOf;
  for (const LaneSprite& s : LaneSprites) slotOf.push_back(s.queueSlot);
  float cursor = ChartCursor, time = ChartTime, next = NextMoveTime;
  SeedRandom(11);
  InsertFillerMove();
  float d = MoveSeconds(FillerMove);
  ASSERT_GT(d, 0.0f);
  EXPECT_EQ(MoveQueue.length, 5);
  EXPECT_EQ(MoveQueue.ids[1], FillerMove);
  EXPECT_EQ(MoveQueue.times[1], before[1]);  // judged when the displaced move would have been
  const int queued[] = {8, 30, 10, 9};
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(MoveQueue.ids[i + 1], queued[i]);
    EXPECT_FLOAT_EQ(MoveQueue.times[i + 1], before[i] + d * LaneSpeed[GameMode]);
  }
  for (size_t i = 0; i < LaneSprites.size(); ++i)
    EXPECT_EQ(LaneSprites[i].queueSlot, slotOf[i] >= 1 ? slotOf[i] + 1 : slotOf[i]);
  EXPECT_FLOAT_EQ(LaneFreeze, d);
  EXPECT_FLOAT_EQ(ChartCursor, cursor + d);
  EXPECT_FLOAT_EQ(ChartTime, time + d);
  EXPECT_FLOAT_EQ(NextMoveTime, next + d);
}

TEST_F(ChartEditTest, FillersAreTheSevenBonusMovesNeverTheTwoLeftOut) {
  // Ids 77 to 85 are nine moves; 78 and 81 must not turn up. The length is reset on each pass
  // because an insertion makes the queue longer.
  std::set<int> seen;
  SeedRandom(5);
  for (int i = 0; i < 400; ++i) {
    MoveQueue.length = 3;
    JudgeSlot = 0;
    InsertFillerMove();
    seen.insert(FillerMove);
  }
  EXPECT_EQ(seen, (std::set<int>{77, 79, 80, 82, 83, 84, 85}));
}

TEST_F(ChartEditTest, FillerNearTheEndOfTheQueueStaysInsideIt) {
  const int slots[] = {998, 999, 1000};
  for (int j : slots) {
    MoveQueue.length = j;
    JudgeSlot = j;
    InsertFillerMove();
    EXPECT_LE(MoveQueue.length, MoveQueueSlots);
  }
  EXPECT_EQ(MoveQueue.ids[999], FillerMove);
  MoveQueue.length = 0;
}

// The finale's times are not ascending: the last move sits at 10.5 s, before the two queued ahead
// of it. The chart therefore grows by the largest offset, 20.25, not by the last one.
TEST_F(ChartEditTest, FinaleTakesTheSixMovesInOrderAfterTheChartEnd) {
  dancetest::QueueMoves({8, 8});
  JudgeSlot = 2;
  float t = ChartTime, cursor = ChartCursor;
  ScheduleFinale();
  ASSERT_EQ(MoveQueue.length, 8);
  const int ids[] = {52, 34, 53, 48, 29, 29};
  const float at[] = {0.0f, 7.5f, 11.25f, 18.75f, 20.25f, 10.5f};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(MoveQueue.ids[2 + i], ids[i]);
    EXPECT_FLOAT_EQ(MoveQueue.times[2 + i], (t + at[i]) * LaneSpeed[GameMode]);
  }
  EXPECT_FLOAT_EQ(ChartTime, t + 20.25f);
  EXPECT_FLOAT_EQ(ChartCursor, cursor + 20.25f);
  EXPECT_TRUE(dancetest::SymbolsOfSlot(2).empty());
}

TEST_F(ChartEditTest, ClampKeepsTheLevelInTheModesRange) {
  struct Case {
    int mode, level, expected;
  };
  const Case cases[] = {{ModeKeepUp, 7, 6}, {ModePractice, 0, 1}, {ModeAudition2, 2, 3},
                        {ModeConcert1, 4, 4}, {ModeConcert2, 6, 5}};
  for (const Case& c : cases) {
    GameMode = c.mode;
    PhraseLevel = c.level;
    ClampPhraseLevel();
    EXPECT_EQ(PhraseLevel, c.expected) << c.mode;
  }
}

}  // namespace
