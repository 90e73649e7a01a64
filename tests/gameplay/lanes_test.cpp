/*
 * Checks how queued moves become falling symbols in the five lanes, and how frames move, texture,
 * show and recycle them. Starting a dance fills LaneSprites with a parked pool; queueing a move
 * takes symbols from it and ties them to a slot of MoveQueue, and frames then scroll them down at
 * 150 pixels per second. Each LaneSprite refers to its scene object by id, so the list and the
 * scene can be emptied separately, and both orders are tried. The tests set the game's globals
 * directly, so values must be written before the call or frame that reads them.
 */
#include "gameplay/lanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "gameplay/dance_state.h"
#include "gameplay/judge.h"
#include "gameplay/move_table.h"
#include "gameplay/phrase_table.h"
#include "platform/debug.h"
#include "render/scene_objects.h"
#include "shell/input.h"
#include "tables/gameplay_tables.h"
#include "tests/support/dance_harness.h"

namespace {

using dancetest::FrameDt;

class LanesTest : public ::testing::Test {
 protected:
  void SetUp() override { dancetest::Begin(ModeAudition1); }
  void TearDown() override { dancetest::End(); }
};

// With 30 entries per lane laid end to end, the index alone gives the lane: entry 65 belongs to
// lane 65 / 30 = 2. A queueSlot of -1 marks a symbol as free.
TEST_F(LanesTest, PoolHoldsThirtyParkedHiddenSymbolsPerLaneInLaneOrder) {
  ASSERT_EQ(LaneSprites.size(), 150u);
  for (size_t i = 0; i < LaneSprites.size(); ++i) {
    EXPECT_EQ(LaneSprites[i].lane, static_cast<int>(i / 30));
    EXPECT_EQ(LaneSprites[i].queueSlot, -1);
    EXPECT_EQ(dancetest::SymbolY(static_cast<int>(i)), -100.0f);
    EXPECT_FALSE(dancetest::SymbolVisible(static_cast<int>(i)));
  }
}

TEST_F(LanesTest, PooledMoveIsPlacedByBeatAndCountsItsSymbols) {
  ChartCursor = 2.0f;
  ChartTime = 1.5f;
  // Taken before queueing, which moves ChartTime on. The due time is kept in pixels of scroll: 1.5
  // s x 150 = 225.
  float times = ChartTime * 150.0f;
  dancetest::QueueMoves({10});  // Down+Left, Space, Down+Left
  ASSERT_EQ(MoveQueue.length, 1);
  EXPECT_EQ(MoveQueue.ids[0], 10);
  EXPECT_FLOAT_EQ(MoveQueue.times[0], times);
  EXPECT_EQ(MoveTable[10].requiredButtons, 5);
  std::vector<int> symbols = dancetest::SymbolsOfSlot(0);
  ASSERT_EQ(symbols.size(), 5u);
  // y = cursor x speed + 100 - spacing x (2 - beat): beat 1 at 318.182, beat 2 (Space) at
  // 359.091, beat 3 at 400; Down and Left stand in beats 1 and 3.
  std::multiset<std::pair<int, int>> placed;  // lane, y rounded to 0.001 px
  for (int i : symbols) {
    placed.insert({LaneSprites[i].lane, static_cast<int>(std::lround(dancetest::SymbolY(i) * 1000))});
    EXPECT_EQ(LaneSprites[i].state, LanePending);
  }
  const std::multiset<std::pair<int, int>> expected = {
      {1, 318182}, {2, 318182}, {4, 359091}, {1, 400000}, {2, 400000}};
  EXPECT_EQ(placed, expected);
  // Both clocks advance by the move's length, five beats of 0.75 s, so the next move would start
  // 3.75 s later.
  EXPECT_FLOAT_EQ(ChartTime, 1.5f + 5 * 0.75f);
  EXPECT_FLOAT_EQ(ChartCursor, 2.0f + 5 * 0.75f);
}

TEST_F(LanesTest, UsedUpPoolGivesNoSymbolButTheDueTimeIsStillWritten) {
  for (int i = 0; i < LanePoolPerLane; ++i) dancetest::QueueMoves({8});  // every Up symbol taken
  int slot = MoveQueue.length;
  // The odd value proves that the slot is written: a queue that skipped the time when no symbol
  // was free would leave it standing.
  MoveQueue.times[slot] = -12345.0f;  // left over from an earlier chart
  float expected = ChartTime * LaneSpeed[GameMode];
  dancetest::QueueMoves({8});
  EXPECT_EQ(MoveTable[8].requiredButtons, 0);
  EXPECT_TRUE(dancetest::SymbolsOfSlot(slot).empty());
  EXPECT_FLOAT_EQ(MoveQueue.times[slot], expected);
}

TEST_F(LanesTest, QueueWritesStayInsideItsSlots) {
  // The queue is declared full without filling it. One more move must leave the length as it is
  // and tie no symbol to a slot past the end.
  MoveQueue.length = MoveQueueSlots;
  dancetest::QueueMoves({8});
  EXPECT_EQ(MoveQueue.length, MoveQueueSlots);
  for (const LaneSprite& s : LaneSprites) EXPECT_LT(s.queueSlot, MoveQueueSlots);
  MoveQueue.length = 0;
}

TEST_F(LanesTest, FrozenSymbolsStandStillWhileTheScrollRuns) {
  dancetest::QueueMoves({8});
  int sym = dancetest::SymbolsOfSlot(0)[0];
  float y = dancetest::SymbolY(sym);
  // The freeze lasts exactly four frames, so the fifth is the first to move the symbol. LaneScroll
  // keeps counting throughout, which leaves the symbol four frames' travel behind it.
  LaneFreeze = 4 * FrameDt;
  for (int i = 0; i < 4; ++i) dancetest::Frame(FrameDt);
  EXPECT_EQ(dancetest::SymbolY(sym), y);
  EXPECT_FLOAT_EQ(LaneScroll, 4 * FrameDt * 150.0f);
  EXPECT_EQ(LaneFreeze, 0.0f);
  dancetest::Frame(FrameDt);
  EXPECT_FLOAT_EQ(dancetest::SymbolY(sym), y - FrameDt * 150.0f);
}

// A freeze that runs out inside a frame holds the symbols only for what was left of it, so every
// symbol ends exactly the freeze's length behind the scroll.
TEST_F(LanesTest, FreezeEndingInsideAFrameMovesTheSymbolsForTheRestOfIt) {
  dancetest::QueueMoves({8});
  int sym = dancetest::SymbolsOfSlot(0)[0];
  float y = dancetest::SymbolY(sym);
  // Two frames are held whole and the third for a quarter, so the symbol travels 0.75 of a frame
  // while the scroll covers three.
  LaneFreeze = 2.25f * FrameDt;
  for (int i = 0; i < 3; ++i) dancetest::Frame(FrameDt);
  EXPECT_EQ(LaneFreeze, 0.0f);
  EXPECT_FLOAT_EQ(dancetest::SymbolY(sym), y - 0.75f * FrameDt * 150.0f);
  EXPECT_FLOAT_EQ(LaneScroll - (y - dancetest::SymbolY(sym)), 2.25f * FrameDt * 150.0f);
}

TEST_F(LanesTest, TextureFollowsStateAndMissedTurnsRedOnlyPastTheWindow) {
  dancetest::QueueMoves({8});
  int sym = dancetest::SymbolsOfSlot(0)[0];
  LaneSprite& s = LaneSprites[sym];
  float step = FrameDt * 150.0f;
  struct Case {
    int state;
    float yAfter;
    int32_t texture;
  };
  // The rows share one symbol and depend on their order: the missed symbol at 97 still shows
  // texture 10 because the hit row before it set that.
  const Case cases[] = {
      {LanePending, 300.0f, 20},
      {LaneHit, 300.0f, 10},
      {LaneMissed, 97.0f, 10},  // above 144 - 48: the texture is left as it was
      {LaneMissed, 95.0f, 30},
  };
  for (const Case& c : cases) {
    s.state = c.state;
    // The frame scrolls the symbol before choosing its texture, so it is placed one step higher to
    // be judged at yAfter.
    dancetest::SetSymbolY(sym, c.yAfter + step);
    dancetest::Frame(FrameDt);
    EXPECT_EQ(dancetest::SymbolTexture(sym), c.texture) << c.state << " " << c.yAfter;
  }
}

TEST_F(LanesTest, SymbolsShowOnScreenAndReturnToThePoolBelowIt) {
  dancetest::QueueMoves({8});
  int sym = dancetest::SymbolsOfSlot(0)[0];
  float step = FrameDt * 150.0f;
  struct Case {
    float yAfter;
    bool visible;
    int slot;
  };
  // The symbol is seen at 799 but not at 900, and still at -63. At -65 it is hidden and its slot
  // returns to -1, so this row must come last.
  const Case cases[] = {{900.0f, false, 0}, {799.0f, true, 0}, {-63.0f, true, 0}, {-65.0f, false, -1}};
  for (const Case& c : cases) {
    dancetest::SetSymbolY(sym, c.yAfter + step);
    dancetest::Frame(FrameDt);
    EXPECT_EQ(dancetest::SymbolVisible(sym), c.visible) << c.yAfter;
    EXPECT_EQ(LaneSprites[sym].queueSlot, c.slot) << c.yAfter;
  }
}

TEST_F(LanesTest, OpeningPhraseSymbolsAreNewAndTenPixelsLower) {
  constexpr int Scratch = PhraseTableSize - 1;
  PhraseTable[Scratch] = PhraseRecord{1, 1, {8, 0, 0, 0, 0, 0}};
  plat::CaptureDebugOutput(true);
  plat::ClearCapturedDebugLines();
  // Read before the call because queueing moves the cursor on, while the symbol is placed from the
  // old value.
  float cursor = ChartCursor;
  QueueOpeningPhrase(Scratch);
  plat::CaptureDebugOutput(false);
  // The 150 pooled symbols stay untouched: the opening phrase appends a sprite of its own, found
  // at index 150.
  ASSERT_EQ(LaneSprites.size(), 151u);
  const LaneSprite& opening = LaneSprites.back();
  EXPECT_EQ(opening.queueSlot, 0);
  float pooledY = cursor * 150.0f + 100.0f - 2 * BeatSpacing[GameMode] - LaneScroll;
  EXPECT_NEAR(dancetest::SymbolY(150), pooledY - 10.0f, 0.01f);
  EXPECT_EQ(MoveQueue.length, 1);
  std::vector<std::string> lines = plat::CapturedDebugLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("Master Chunk Total    1 "), std::string::npos);
}

// The frame runs as usual, but with ReplayFlag set the symbol keeps its height.
TEST_F(LanesTest, ReplaySymbolsDoNotMove) {
  dancetest::QueueMoves({8});
  int sym = dancetest::SymbolsOfSlot(0)[0];
  float y = dancetest::SymbolY(sym);
  ReplayFlag = 1;
  dancetest::Frame(FrameDt);
  EXPECT_EQ(dancetest::SymbolY(sym), y);
}

// The lanes keep ids of objects that no longer exist. Frames and key presses must find nothing
// behind them, and ClearLaneSprites must still drop those entries.
TEST_F(LanesTest, ClearedSceneLeavesNoDanglingSymbols) {
  dancetest::QueueMoves({8, 10});
  // A state change deletes every scene object under the lanes.
  for (auto it = SceneObjects.begin(); it != SceneObjects.end();) it = DeleteObject(it);
  for (int i = 0; i < 5; ++i) dancetest::Frame(FrameDt, {DIK_UP});  // must not touch freed sprites
  EXPECT_EQ(HitCount, 0);
  ClearLaneSprites();
  EXPECT_TRUE(LaneSprites.empty());
  // And a new dance starts from an empty list.
  dancetest::Begin(ModeAudition1);
  EXPECT_EQ(LaneSprites.size(), 150u);
  ResetLaneState();
  EXPECT_TRUE(LaneSprites.empty());
}

TEST_F(LanesTest, ClearLaneSpritesFlagsEverySymbolForDeletionOnce) {
  dancetest::QueueMoves({8});
  SceneObject* flagged = GetObject(LaneSprites[5].objectId);
  // One symbol is flagged beforehand. The call flags the other 149 and removes their entries, so
  // 150 objects are pending in all.
  flagged->deletePending = 1;
  ClearLaneSprites();
  ASSERT_EQ(LaneSprites.size(), 1u);  // the one already on its way out stays
  EXPECT_EQ(LaneSprites[0].objectId, flagged->id);
  int pending = 0;
  for (auto& entry : SceneObjects) pending += entry.second->deletePending;
  EXPECT_EQ(pending, 150);
}

TEST_F(LanesTest, PopEffectGrowsThenHides) {
  SceneObject* object = GetObject(LaneSprites[0].objectId);
  PlacedObject* s = static_cast<PlacedObject*>(object);
  s->scale = Vector3{1.0f, 1.0f, 1.0f};
  s->SetPosition(0.5f, 1.0f, -10.0f);
  s->visible = 1;
  // Growth is 2.5 per second below a scale of 2.5, so 0.4 s adds 1.0. The object also shifts left
  // and down as it grows.
  UpdatePopEffect(object, 0.4f);
  EXPECT_FLOAT_EQ(s->scale.x, 2.0f);
  EXPECT_FLOAT_EQ(s->position.x, 0.45f);
  EXPECT_FLOAT_EQ(s->position.y, 0.87f);
  UpdatePopEffect(object, 0.4f);  // 2.0 < 2.5: fast step again
  EXPECT_FLOAT_EQ(s->scale.x, 3.0f);
  EXPECT_TRUE(s->visible);
  // Starting from 3.0 the rate is halved to 1.25 per second: 0.1 s adds 0.125. A scale of 3.0
  // itself was still visible.
  UpdatePopEffect(object, 0.1f);  // slow step beyond 2.5, then past 3.0: hidden
  EXPECT_FLOAT_EQ(s->scale.x, 3.125f);
  EXPECT_FALSE(s->visible);
}

}  // namespace
