#include "gameplay/chart_edit.h"

#include <cmath>

#include "audio/music_track.h"
#include "gameplay/judge.h"
#include "gameplay/lanes.h"
#include "gameplay/move_table.h"
#include "gameplay/phrase_table.h"
#include "shell/random.h"
#include "tables/gameplay_tables.h"

int32_t FillerMove = 0;

void ResyncChartToBeat() {
  float s = SecondsPerBeat[GameMode];
  float v = LaneSpeed[GameMode];
  float m = static_cast<float>(GetMusicTime());
  // The chart position in beats of the song; the third beat's symbol reaches the line 44 px
  // (three times over: 44 / v s) before the cursor.
  float x = (m + ChartCursor - (44.0f / v) * 3.0f) / s;
  float f = (x - std::trunc(x)) * s - s;  // -s on a whole beat, else between -s and 0
  ChartCursor -= f;
}

// Moves slots j..998 up by one, the later moves due shift px later; the last slot drops out.
static void ShiftSlotsUp(int j, float shift) {
  if (j < 0 || j > MoveQueueSlots - 2) return;
  for (int i = MoveQueueSlots - 2; i >= j; --i) {
    MoveQueue.ids[i + 1] = MoveQueue.ids[i];
    MoveQueue.times[i + 1] = MoveQueue.times[i] + shift;
  }
}

void InsertFillerMove() {
  int j = JudgeSlot;
  if (j < 0 || j >= MoveQueueSlots) return;  // no slot left to put it in
  int id = RandomRange(77, 83);
  if (id == 81) id = 85;
  if (id == 78) id = 84;
  FillerMove = id;
  float d = MoveSeconds(id);
  ShiftSlotsUp(j, d * LaneSpeed[GameMode]);
  for (LaneSprite& symbol : LaneSprites)
    if (symbol.queueSlot >= j) ++symbol.queueSlot;
  LaneFreeze = d;
  ChartCursor += d;
  MoveQueue.ids[j] = id;  // judged when the move it displaced would have been
  if (MoveQueue.length < MoveQueueSlots) ++MoveQueue.length;
  ChartTime += d;
  NextMoveTime += d;
}

void ScheduleFinale() {
  int j = JudgeSlot;
  if (j < 0 || j >= MoveQueueSlots) return;
  float t = ChartTime;
  for (const FinaleInsertion& move : FinaleInsertions) {
    ShiftSlotsUp(j, 0.0f);
    MoveQueue.ids[j] = move.move;
    MoveQueue.times[j] = (t + move.offset) * LaneSpeed[GameMode];
  }
  MoveQueue.length += FinaleMoveCount;
  if (MoveQueue.length > MoveQueueSlots) MoveQueue.length = MoveQueueSlots;
  ChartCursor += FinaleLength;
  ChartTime += FinaleLength;
  NextMoveTime += FinaleLength;
}

void ClampPhraseLevel() {
  if (PhraseLevel < MinPhraseLevel[GameMode]) PhraseLevel = MinPhraseLevel[GameMode];
  if (PhraseLevel > MaxPhraseLevel[GameMode]) PhraseLevel = MaxPhraseLevel[GameMode];
}
