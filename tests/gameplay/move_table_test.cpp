/*
 * Checks the move table and the lookup from key codes to a move id. BuildMoveTables fills one
 * block of MoveBankSize rows per bank; ids, lengths and keys agree across banks, while the
 * displacement of the body is the bank's own. A move's nine codes are three beats of three, each
 * beat sorted upwards and padded with zeros, and the lookup relies on that form.
 */
#include "gameplay/move_table.h"

#include <gtest/gtest.h>

namespace {

// Spreads the array over the nine arguments; the reference to an array of exactly nine makes a
// shorter or longer one fail to compile.
int Find(const int (&b)[9]) {
  return FindMoveByButtons(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8]);
}

class MoveTableTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildMoveTables(); }
};

TEST_F(MoveTableTest, LookupExamples) {
  struct Case {
    int buttons[9];
    int expected;
  };
  // Codes read beat by beat: 2, 3, 0 then 5, 0, 0 then 2, 3, 0 is move 10. Swapping the first two
  // keys gives -1, since the lookup does not sort.
  const Case cases[] = {
      {{2, 3, 4, 2, 3, 4, 2, 3, 4}, 6},
      {{1, 0, 0, 3, 4, 0, 0, 0, 0}, 30},
      {{5, 0, 0, 5, 0, 0, 3, 0, 0}, 19},
      {{2, 3, 0, 5, 0, 0, 2, 3, 0}, 10},
      {{3, 2, 0, 5, 0, 0, 2, 3, 0}, -1},  // keys of a beat out of order are not a move
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
      {{1, 1, 0, 0, 0, 0, 0, 0, 0}, -1},  // a key twice in one beat
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.buttons), c.expected);
}

TEST_F(MoveTableTest, EveryPlayableMoveIsFoundByItsOwnCodesAndHasSortedBeats) {
  for (int id = FirstPlayableMove; id <= LastPlayableMove; ++id) {
    const MoveRecord& m = MoveTable[id];
    ASSERT_EQ(m.used, 1) << id;
    // Also proves the codes unique: if two playable moves shared them, one search could not return
    // both ids.
    EXPECT_EQ(Find(m.buttons), id) << id;
    int keys = 0;
    for (int beat = 0; beat < 3; ++beat) {
      const int32_t* b = m.buttons + 3 * beat;
      for (int k = 0; k < 3; ++k) {
        EXPECT_GE(b[k], ButtonNone);
        EXPECT_LE(b[k], ButtonSpace);
        if (b[k] != 0) ++keys;
        if (k > 0 && b[k] != 0) {
          EXPECT_LT(b[k - 1], b[k]) << "move " << id << " beat " << beat;
        }
        // A zero ends the beat, so 2, 0, 3 would fail here even though its codes rise.
        if (k > 0 && b[k - 1] == 0) {
          EXPECT_EQ(b[k], 0) << "move " << id << " beat " << beat;
        }
      }
    }
    EXPECT_GT(keys, 0) << id;
    EXPECT_GT(m.duration, 0.0f);
  }
}

TEST_F(MoveTableTest, MovesOutsideThePlayableRangeHaveNoKeysAndAreNeverFound) {
  // Many rows have nine zeros, so the codes alone cannot tell them apart; the query below must
  // still settle on the idle move.
  for (int id = 0; id < DefinedMoveCount; ++id) {
    if (id >= FirstPlayableMove && id <= LastPlayableMove) continue;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(MoveTable[id].buttons[i], 0) << id;
  }
  // The all-zero query finds the idle move, never a reaction or a filler.
  EXPECT_EQ(FindMoveByButtons(0, 0, 0, 0, 0, 0, 0, 0, 0), MoveIdle);
}

TEST_F(MoveTableTest, BanksShareIdsLengthsAndCodesAndRowsBeyondStayEmpty) {
  for (int bank = 0; bank < MoveBankCount; ++bank) {
    for (int id = 0; id < MoveBankSize; ++id) {
      // The bank is part of the index but not of the stored id: move 6 of bank 1 sits at 6 +
      // MoveBankSize and still has id 6.
      const MoveRecord& row = MoveTable[id + MoveBankSize * bank];
      if (id >= DefinedMoveCount) {
        EXPECT_EQ(row.used, 0);
        continue;
      }
      EXPECT_EQ(row.used, 1);
      EXPECT_EQ(row.id, id);
      EXPECT_EQ(row.duration, MoveTable[id].duration);
      for (int i = 0; i < 9; ++i) EXPECT_EQ(row.buttons[i], MoveTable[id].buttons[i]);
    }
  }
  // The bodies differ: one move's displacement is not the same in every bank.
  const MoveRecord& a = MoveTable[6];
  const MoveRecord& b = MoveTable[6 + MoveBankSize];
  EXPECT_NE(a.endZ - a.startZ, b.endZ - b.startZ);
}

// A few rows by value: their length, their keys beat by beat, and each bank's displacement, so a
// swapped field or argument anywhere between the definitions and the table shows.
TEST_F(MoveTableTest, RowsHoldTheirLengthKeysAndEachBanksDisplacement) {
  // Displacement is compared as end minus start, with a tolerance of 0.001 to match the three
  // decimals given here. Lengths are in beats.
  const struct {
    int id;
    float duration;
    int buttons[9];
    float delta[3][2];  // dx, dz of banks 0, 1, 2
  } rows[] = {
      {4, 4, {5, 0, 0, 3, 0, 0, 5, 0, 0}, {{-14.909f, -7.048f}, {-16.691f, -7.891f}, {-15.358f, -7.261f}}},
      {10, 5, {2, 3, 0, 5, 0, 0, 2, 3, 0}, {{-2.120f, 1.209f}, {-0.064f, 0.158f}, {-2.183f, 1.245f}}},
      {29, 4, {1, 0, 0, 1, 0, 0, 3, 4, 0}, {{3.325f, -9.221f}, {-2.315f, 4.490f}, {3.426f, -9.499f}}},
      {52, 10, {2, 3, 4, 3, 0, 0, 3, 0, 0}, {{-14.663f, -10.035f}, {-14.885f, 5.458f}, {-15.105f, -10.338f}}},
      {66, 3, {2, 0, 0, 2, 0, 0, 2, 0, 0}, {{7.913f, 95.200f}, {8.859f, 106.579f}, {8.152f, 98.070f}}},
      {77, 13, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {{-27.476f, 4.300f}, {-30.761f, 4.814f}, {-28.305f, 4.429f}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    for (int bank = 0; bank < MoveBankCount; ++bank) {
      const MoveRecord& m = MoveTable[r.id + MoveBankSize * bank];
      EXPECT_EQ(m.id, r.id);
      EXPECT_FLOAT_EQ(m.duration, r.duration);
      for (int i = 0; i < 9; ++i) EXPECT_EQ(m.buttons[i], r.buttons[i]) << "key " << i;
      EXPECT_NEAR(m.endX - m.startX, r.delta[bank][0], 1e-3) << "bank " << bank;
      EXPECT_NEAR(m.endZ - m.startZ, r.delta[bank][1], 1e-3) << "bank " << bank;
    }
  }
}

TEST_F(MoveTableTest, RebuildKeepsRequiredButtonsAndGivesTheSameRows) {
  // A count set by hand must survive the rebuild, which rewrites the rows without clearing it.
  MoveTable[10].requiredButtons = 4;
  MoveRecord before = MoveTable[10];
  BuildMoveTables();
  EXPECT_EQ(MoveTable[10].requiredButtons, 4);
  EXPECT_EQ(MoveTable[10].endX - MoveTable[10].startX, before.endX - before.startX);
  // Move 52 lasts 10 beats of 0.75 s, hence 7.5 s. An id below the table gives 0 instead of
  // reading outside it.
  EXPECT_FLOAT_EQ(MoveSeconds(52), 7.5f);
  EXPECT_EQ(MoveSeconds(-1), 0.0f);
}

}  // namespace
