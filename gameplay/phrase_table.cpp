/*
 * Keeps the table of phrases and feeds a dance's chart from it one move at a time.
 * BuildPhraseTable fills the table and has PickPhrase choose the opening phrase; from then on
 * ScheduleNextMove hands one move per call to ScheduleMove and picks another phrase when
 * PhraseDone is set. The table must be built before scheduling, because PickPhrase takes its range
 * from PhraseCount.
 */
#include "gameplay/phrase_table.h"

#include "gameplay/chart_edit.h"
#include "gameplay/lanes.h"
#include "gameplay/move_table.h"
#include "shell/random.h"
#include "tables/gameplay_tables.h"


PhraseRecord PhraseTable[PhraseTableSize];
int32_t PhraseCount = 0;
int32_t PhraseLevel = 1;
int32_t CurrentPhrase = 0;
int32_t MoveInPhrase = 0;
int32_t PhraseDone = 0;
int32_t PhrasesPlayed = 0;
float OpeningMoveTime = 0.0f;

int MapPhraseMoveNumber(int k) {
  if (k < 0 || k >= PhraseMoveNumberCount) return 100;
  return PhraseMoveMap[k];
}

// PhraseCount rises on every accepted call, even for a slot already filled, so define each slot
// once per build. count may be at most 6, the size of moves.
static void DefinePhraseMoves(int n, float level, int count, const int* ids) {
  if (n < 0 || n >= PhraseTableSize) return;
  PhraseRecord& p = PhraseTable[n];
  p.moveCount = count;
  p.level = static_cast<int32_t>(level);
  // Unused entries become 0, so nothing of an earlier, longer phrase stays in the slot.
  for (int i = 0; i < 6; ++i) p.moves[i] = i < count ? ids[i] : 0;
  ++PhraseCount;
}

void DefinePhrase4(int n, float level, int a, int b, int c, int d) {
  const int ids[4] = {MapPhraseMoveNumber(a), MapPhraseMoveNumber(b), MapPhraseMoveNumber(c),
                      MapPhraseMoveNumber(d)};
  DefinePhraseMoves(n, level, 4, ids);
}

void DefinePhrase5(int n, float level, int a, int b, int c, int d, int e) {
  const int ids[5] = {MapPhraseMoveNumber(a), MapPhraseMoveNumber(b), MapPhraseMoveNumber(c),
                      MapPhraseMoveNumber(d), MapPhraseMoveNumber(e)};
  DefinePhraseMoves(n, level, 5, ids);
}

void DefinePhrase6(int n, float level, int a, int b, int c, int d, int e, int f) {
  const int ids[6] = {MapPhraseMoveNumber(a), MapPhraseMoveNumber(b), MapPhraseMoveNumber(c),
                      MapPhraseMoveNumber(d), MapPhraseMoveNumber(e), MapPhraseMoveNumber(f)};
  DefinePhraseMoves(n, level, 6, ids);
}

void DefinePhraseRaw(int n, float level, int a, int b, int c, int d, int e, int f) {
  const int ids[6] = {a, b, c, d, e, f};
  DefinePhraseMoves(n, level, 6, ids);
}

void BuildPhraseTable() {
  PhraseCount = 0;
  for (int n = 1; n <= DefinedPhraseCount; ++n) {
    // Definitions count from 0 but slots from 1, which leaves 0 free to mean "no phrase" in
    // PickPhrase.
    const PhraseDefinition& def = PhraseDefinitions[n - 1];
    DefinePhraseMoves(n, static_cast<float>(def.level), def.moveCount, def.moves);
  }
  PickPhrase(1, 1);
}

// Phrases 1 to PickablePhraseEnd - 1 take part in picking: the last two ordinary phrases and
// the finale's phrase never do.
static int PickablePhraseEnd() { return PhraseCount - 2; }

// Starts at a random slot and walks on to the first phrase of PhraseLevel. With 124 phrases end is
// 122, so a roll of 122 or 123 starts at 1.
int PickPhrase(int /*n*/, int first) {
  int end = PickablePhraseEnd();
  if (end <= 1) return 0;
  int p = RandomRange(1, 123);
  if (p >= end) p = 1;
  // One full turn of the candidates at most: a level no phrase has picks nothing.
  int found = 0;
  for (int tries = 0; tries < end - 1; ++tries) {
    if (PhraseTable[p].level == PhraseLevel) {
      found = p;
      break;
    }
    if (++p >= end) p = 1;
  }
  if (!found) return 0;

  if (!first) {
    CurrentPhrase = found;
    return found;
  }
  float s = MoveSeconds(PhraseTable[found].moves[0]);
  NextMoveTime = s;
  OpeningMoveTime = s;
  ChartTime = ChartCursor = s + 5.0f;
  ResyncChartToBeat();
  QueueOpeningPhrase(found);
  CurrentPhrase = found;
  // Makes the next ScheduleNextMove call pick a new phrase instead of going on with this one.
  PhraseDone = 1;
  return found;
}

void ScheduleNextMove() {
  if (PhraseDone) {
    if (PhrasesPlayed >= MaxPhrases) return;  // the chart is complete
    // A level without phrases counts as a phrase played, so the chart still ends.
    ++PhrasesPlayed;
    // PhraseDone stays set here, so the next call tries again with the count already raised.
    if (!PickPhrase(PhrasesPlayed, 0)) return;
    PhraseDone = 0;
    ScheduleMove(CurrentPhrase, 0);
    MoveInPhrase = 1;
    if (MoveInPhrase >= PhraseTable[CurrentPhrase].moveCount) PhraseDone = 1;
    return;
  }
  ScheduleMove(CurrentPhrase, MoveInPhrase);
  ++MoveInPhrase;
  if (MoveInPhrase >= PhraseTable[CurrentPhrase].moveCount) PhraseDone = 1;
}

// Call this before BuildPhraseTable: afterwards it would overwrite the NextMoveTime that the
// opening phrase set.
void ResetChartState() {
  NextMoveTime = 3.0f;
  PhrasesPlayed = 0;
  MoveQueue.length = 0;
}
