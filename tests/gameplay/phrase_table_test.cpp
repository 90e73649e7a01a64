/*
 * Runs phrase building, picking and move scheduling through the globals they share. SetUp starts a
 * dance in one mode, seeds the random source and rebuilds the table, so each test begins with an
 * opening phrase already queued. PickPhrase chooses a phrase number for PhraseLevel, and
 * ScheduleNextMove copies the chosen phrase to MoveQueue one move at a time.
 */
#include "gameplay/phrase_table.h"

#include <gtest/gtest.h>

#include <set>

#include "gameplay/lanes.h"
#include "gameplay/move_table.h"
#include "shell/random.h"
#include "tables/gameplay_tables.h"
#include "tests/support/dance_harness.h"

namespace {

class PhraseTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dancetest::Begin(ModeAudition1);
    SeedRandom(1);
    BuildPhraseTable();
  }
  void TearDown() override { dancetest::End(); }
};

TEST_F(PhraseTableTest, PhrasesAreMadeOfPlayableMovesAtLevelsOneToSix) {
  EXPECT_EQ(PhraseCount, 124);
  for (int n = 1; n <= 123; ++n) {
    const PhraseRecord& p = PhraseTable[n];
    EXPECT_GE(p.moveCount, 4);
    EXPECT_LE(p.moveCount, 6);
    EXPECT_GE(p.level, 1);
    EXPECT_LE(p.level, 6);
    for (int i = 0; i < p.moveCount; ++i) {
      EXPECT_GE(p.moves[i], FirstPlayableMove) << n;
      EXPECT_LE(p.moves[i], LastPlayableMove) << n;
    }
  }
  // The move numbers of the phrase books: the unused ones map to no move, the others in order.
  EXPECT_EQ(MapPhraseMoveNumber(7), 100);
  // The mapping closes the gaps left by unused numbers: 7 has no move, so 8 becomes 7, and by 94
  // the difference has grown to 28.
  EXPECT_EQ(MapPhraseMoveNumber(8), 7);
  EXPECT_EQ(MapPhraseMoveNumber(94), 66);
  EXPECT_EQ(MapPhraseMoveNumber(95), 100);
}

TEST_F(PhraseTableTest, PicksOnlyPhrasesOfTheLevelFromTheCandidateRange) {
  for (int level = 1; level <= 6; ++level) {
    PhraseLevel = level;
    std::set<int> picked;
    for (uint32_t seed = 0; seed < 300; ++seed) {
      SeedRandom(seed);
      int p = PickPhrase(1, 0);
      ASSERT_GT(p, 0);
      EXPECT_EQ(p, CurrentPhrase);
      EXPECT_EQ(PhraseTable[p].level, level);
      // The table runs to 123, but 122 and 123 are not candidates here.
      EXPECT_LT(p, 122);
      picked.insert(p);
    }
    EXPECT_GT(picked.size(), 1u) << "level " << level << " picks at random";
    if (level == 6) {
      // An exact set, so 300 seeds must reach all six level 6 phrases and no other.
      EXPECT_EQ(picked, (std::set<int>{47, 68, 77, 81, 92, 112}));
    }
  }
}

TEST_F(PhraseTableTest, ALevelWithoutPhrasesPicksNothingAndEnds) {
  const int levels[] = {0, 7, -3};
  for (int level : levels) {
    PhraseLevel = level;
    CurrentPhrase = 5;
    EXPECT_EQ(PickPhrase(1, 0), 0);
    // A failed pick returns 0 and leaves the current phrase as it was.
    EXPECT_EQ(CurrentPhrase, 5);
  }
  // The scheduler then completes the chart instead of spinning.
  PhraseDone = 1;
  PhrasesPlayed = 0;
  int length = MoveQueue.length;
  // PhraseLevel is still -3 from the loop above, so these calls find no phrase and add no move.
  for (int i = 0; i < 50; ++i) ScheduleNextMove();
  EXPECT_EQ(MoveQueue.length, length);
  EXPECT_EQ(PhrasesPlayed, MaxPhrases);
}

TEST_F(PhraseTableTest, OpeningPhraseIsQueuedWholeOnTheChart) {
  int p = CurrentPhrase;
  ASSERT_GT(p, 0);
  EXPECT_EQ(PhraseTable[p].level, StartPhraseLevel[ModeAudition1]);
  EXPECT_EQ(PhraseDone, 1);
  EXPECT_EQ(MoveQueue.length, PhraseTable[p].moveCount);
  for (int i = 0; i < PhraseTable[p].moveCount; ++i) EXPECT_EQ(MoveQueue.ids[i], PhraseTable[p].moves[i]);
  float first = MoveSeconds(PhraseTable[p].moves[0]);
  EXPECT_FLOAT_EQ(NextMoveTime, first);
  EXPECT_FLOAT_EQ(OpeningMoveTime, first);
  // Queue times are scaled by lane speed: a first move of 2 seconds is stored as 7 * LaneSpeed.
  EXPECT_FLOAT_EQ(MoveQueue.times[0], (first + 5.0f) * LaneSpeed[ModeAudition1]);
  // Each nonzero button adds one sprite to a fixed 150; a zero button adds none.
  EXPECT_EQ(LaneSprites.size(), 150u + [&] {
    size_t keys = 0;
    for (int i = 0; i < PhraseTable[p].moveCount; ++i)
      for (int b : MoveTable[PhraseTable[p].moves[i]].buttons) keys += b != 0;
    return keys;
  }());
}

TEST_F(PhraseTableTest, SchedulingTakesOneMovePerCallAndStopsAfterNinePhrases) {
  int opening = MoveQueue.length;
  int calls = 0;
  int expected = opening;
  for (int phrase = 0; phrase < MaxPhrases; ++phrase) {
    ScheduleNextMove();  // picks the phrase and schedules its first move
    ++calls;
    int count = PhraseTable[CurrentPhrase].moveCount;
    expected += 1;
    EXPECT_EQ(MoveQueue.length, expected);
    for (int i = 1; i < count; ++i) {
      // With four moves, the flag is 0 after calls one to three and 1 after the fourth.
      EXPECT_EQ(PhraseDone, 0);
      ScheduleNextMove();
      ++calls;
      ++expected;
    }
    EXPECT_EQ(PhraseDone, 1);
    EXPECT_EQ(MoveQueue.length, expected);
  }
  // The opening phrase is not counted, so MaxPhrases more follow it.
  EXPECT_EQ(PhrasesPlayed, MaxPhrases);
  for (int i = 0; i < 20; ++i) ScheduleNextMove();
  EXPECT_EQ(MoveQueue.length, expected);
  EXPECT_GT(calls, 4 * MaxPhrases - 1);
}

TEST_F(PhraseTableTest, ResetChartStateEmptiesTheChart) {
  ResetChartState();
  EXPECT_EQ(MoveQueue.length, 0);
  EXPECT_EQ(PhrasesPlayed, 0);
  EXPECT_FLOAT_EQ(NextMoveTime, 3.0f);
}

}  // namespace
