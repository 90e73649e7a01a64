/*
 * Copies the move definitions into one static table, bank by bank, and answers lookups from bank 0
 * alone. Until BuildMoveTables has run, the rows are zero, so searches return -1 and lengths are
 * 0.
 */
#include "gameplay/move_table.h"

#include "tables/gameplay_tables.h"

MoveRecord MoveTable[MoveBankCount * MoveBankSize];

static int BuildingBank = 0;  // the bank DefineMove fills

void DefineMove(int id, float duration, const int buttons[9], float startX, float startZ, float endX,
                float endZ) {
  // Without this check an id of 120 would land in row 0 of the next bank.
  if (id < 0 || id >= MoveBankSize) return;
  // Banks lie end to end: id 5 of bank 2 is row 5 + 120 * 2 = 245.
  MoveRecord& row = MoveTable[id + MoveBankSize * BuildingBank];
  row.used = 1;
  row.id = id;
  row.duration = duration;
  for (int i = 0; i < 9; ++i) row.buttons[i] = buttons[i];
  row.startX = startX;
  row.startZ = startZ;
  row.endX = endX;
  row.endZ = endZ;
}

void BuildMoveTables() {
  static const int BankOrder[MoveBankCount] = {1, 0, 2};
  for (int bank : BankOrder) {
    BuildingBank = bank;
    for (int id = 0; id < DefinedMoveCount; ++id) {
      const MoveDefinition& def = MoveDefinitions[id];
      int buttons[9];
      // Flattens beat and key: i = 5 reads beats[1][2].
      for (int i = 0; i < 9; ++i) buttons[i] = def.beats[i / 3][i % 3];
      // Only the difference of start and end is ever read: start at the origin.
      DefineMove(id, def.duration, buttons, 0.0f, 0.0f, def.rootDelta[bank][0], def.rootDelta[bank][1]);
    }
  }
  // Later direct DefineMove calls then write to bank 0, which the lookups read.
  BuildingBank = 0;
}

// When two moves share all nine codes, the lower id wins.
int FindMoveByButtons(int b0, int b1, int b2, int b3, int b4, int b5, int b6, int b7, int b8) {
  const int query[9] = {b0, b1, b2, b3, b4, b5, b6, b7, b8};
  for (int id = 0; id <= LastPlayableMove; ++id) {
    const MoveRecord& row = MoveTable[id];
    if (!row.used) continue;
    bool same = true;
    for (int i = 0; i < 9 && same; ++i) same = row.buttons[i] == query[i];
    if (same) return id;
  }
  return -1;
}

float MoveBeats(int id) { return id >= 0 && id < MoveBankSize ? MoveTable[id].duration : 0.0f; }

// A length of 4 gives 4 * 0.75 = 3 seconds.
float MoveSeconds(int id) { return MoveBeats(id) * MoveUnitSeconds; }
