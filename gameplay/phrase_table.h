// Phrases (fixed runs of four to six moves with a level), the per-mode tables, and the picking
// and scheduling that build a dance's chart while it runs.
#pragma once
#include <cstdint>

#include "shell/globals.h"
#include "tables/gameplay_tables.h"



struct PhraseRecord {
  int32_t moveCount;  // 4 to 6
  int32_t level;      // 1 to 6
  int32_t moves[6];   // move ids in dance order
};

constexpr int PhraseTableSize = 200;
constexpr int MaxPhrases = 9;  // phrases picked after the opening one

extern PhraseRecord PhraseTable[PhraseTableSize];
extern int32_t PhraseCount;
extern int32_t PhraseLevel;

// Scheduling state.
extern int32_t CurrentPhrase;
extern int32_t MoveInPhrase;
extern int32_t PhraseDone;
extern int32_t PhrasesPlayed;
extern float OpeningMoveTime;  // state-clock time at which the dancers may start

void BuildPhraseTable();  // defines phrases 1 to 124, then picks and queues the opening phrase
void DefinePhrase4(int n, float level, int a, int b, int c, int d);
void DefinePhrase5(int n, float level, int a, int b, int c, int d, int e);
void DefinePhrase6(int n, float level, int a, int b, int c, int d, int e, int f);
void DefinePhraseRaw(int n, float level, int a, int b, int c, int d, int e, int f);
int MapPhraseMoveNumber(int k);  // phrase move number 0-94 -> move id (100 = no move)

// Picks a phrase of PhraseLevel; first = 1 also starts the chart with it. Returns the phrase
// found, or 0 when no phrase has the level (then nothing changes).
int PickPhrase(int n, int first);
void ScheduleNextMove();
void ResetChartState();
