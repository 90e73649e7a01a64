// Phrases (fixed runs of four to six moves with a level), the per-mode tables, and the picking
// and scheduling that build a dance's chart while it runs.
#pragma once
#include <cstdint>

enum GameModeValue : int32_t {
  ModeAudition1 = 0,
  ModeAudition2 = 1,
  ModeAudition3 = 2,
  ModeConcert1 = 3,
  ModeConcert2 = 4,
  ModeConcert3 = 5,
  ModeKeepUp = 6,
  ModeFreePlay = 7,
  ModePractice = 8,
};
constexpr int GameModeCount = 9;

extern int32_t GameMode;  // the dance mode of the current game; indexes every per-mode table

// Per-mode tables, indexed by GameMode.
extern const float LaneSpeed[GameModeCount];       // px/s of the symbols and the lane scroll
extern const float HitWindow[GameModeCount];       // px from the target line a press may hit
extern const float BeatSpacing[GameModeCount];     // px between a move's beats
extern const float SecondsPerBeat[GameModeCount];  // beat of the mode's song
extern const int32_t MinPhraseLevel[GameModeCount];
extern const int32_t MaxPhraseLevel[GameModeCount];
extern const int32_t StartPhraseLevel[GameModeCount];  // PhraseLevel at a dance's start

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
