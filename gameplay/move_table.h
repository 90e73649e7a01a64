// The move table: every dance move of the game, three banks of 120 rows (one per dancer body)
// that share ids, lengths and button codes and differ only in root displacement.
#pragma once
#include <cstdint>

#include "tables/gameplay_tables.h"

enum ButtonCode : int32_t {
  ButtonNone = 0,
  ButtonUp = 1,
  ButtonDown = 2,
  ButtonLeft = 3,
  ButtonRight = 4,
  ButtonSpace = 5,
};

struct MoveRecord {
  int32_t used;             // 1 once defined
  int32_t id;               // equals the row's index within its bank
  float duration;           // in units of 0.75 s on the chart
  int32_t requiredButtons;  // lane symbols shown when the move was last queued
  int32_t buttons[9];       // ButtonCode per key: 0-2 beat 1, 3-5 beat 2, 6-8 beat 3
  float startX;
  float endX;
  float startZ;
  float endZ;
};

constexpr int MoveBankSize = 120;
constexpr int MoveBankCount = 3;
constexpr float MoveUnitSeconds = 0.75f;

// Move ids the game names.
enum MoveId : int32_t {
  MoveIdle = 0,              // 0 to 2 have no buttons
  FirstPlayableMove = 3,     // 3 to 66: phrases are built from them
  LastPlayableMove = 66,
  MovePartnerFailed = 67,    // end-of-dance reactions
  MovePartnerPassed = 68,
  MoveLeadFailed = 69,
  FirstPartnerReaction = 70,  // 70 to 76: the partner's reactions and side steps
  MoveReactShort = 70,       // the partner's answer to a lead move of 30 frames
  MoveReactMedium = 71,      // ... of 45 frames
  MoveReactLong = 72,        // ... of 75 frames
  MoveStepAsideLeadLeft = 73,   // the partner steps aside, the lead on its left or level with it
  MoveStepAsideLeadRight = 75,  // the partner steps aside, the lead on its right
  LastPartnerReaction = 76,
  FirstFillerMove = 77,      // 77 to 85: bonus moves; a queue id of 77 or more marks a filler
  LastFillerMove = 85,
};

// Row id + 120 x bank.
extern MoveRecord MoveTable[MoveBankCount * MoveBankSize];

// Defines ids 0 to 85 in each bank (bank 1, then 0, then 2); at every dance and free-play start.
void BuildMoveTables();
// Fills row id of the bank being built; requiredButtons is left as it was.
void DefineMove(int id, float duration, const int buttons[9], float startX, float startZ, float endX,
                float endZ);
// The first playable move (ids 0 to 66 of bank 0) whose nine codes equal these; -1 for none.
int FindMoveByButtons(int b0, int b1, int b2, int b3, int b4, int b5, int b6, int b7, int b8);

// Bank 0's row of a move (durations, codes and requiredButtons live there).
inline MoveRecord& MoveRow(int id) { return MoveTable[id]; }
// The move's length in beats (units of MoveUnitSeconds), as bank 0 holds it; 0 for an id outside
// the table.
float MoveBeats(int id);
// The move's length on the chart in seconds; 0 for an id outside the table.
float MoveSeconds(int id);
