/*
 * Turns a progress record into its saved bytes and back, and resets or derives the globals that go
 * with the chosen dancer. Encoding and decoding both walk the record as one run of ints through
 * Fields, so a new member must keep that layout. Neither touches Progress: they work on the record
 * the caller passes.
 */
#include "frontend/progress.h"

#include <cstddef>
#include <cstring>

#include "tables/frontend_tables.h"

// Loaded, saved and reset by the saved-games screens.
ProgressRecord Progress = {};

namespace {

int32_t* Fields(ProgressRecord& record) { return record.Unlocked; }
const int32_t* Fields(const ProgressRecord& record) { return record.Unlocked; }
static_assert(offsetof(ProgressRecord, BankedScore) == 36 && offsetof(ProgressRecord, ChosenDancer) == 72,
              "the record's ints lie in file order");

}  // namespace

int32_t ProgressIntAt(const uint8_t* bytes, size_t size, int index) {
  const size_t at = static_cast<size_t>(index) * 4;
  // Index 18 needs bytes 72 to 75, so a file of 75 bytes gives 0 for it.
  if (!bytes || index < 0 || at + 4 > size) return 0;
  const uint32_t v = static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
                     static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
  return static_cast<int32_t>(v);
}

void EncodeProgress(const ProgressRecord& record, uint8_t out[ProgressFileSize]) {
  const int32_t* fields = Fields(record);
  for (int i = 0; i < ProgressIntCount; ++i) {
    // Shifting an unsigned copy fixes the byte order whatever the host's: 300 is written as 44, 1,
    // 0, 0.
    const uint32_t v = static_cast<uint32_t>(fields[i]);
    for (int b = 0; b < 4; ++b) out[i * 4 + b] = static_cast<uint8_t>(v >> (8 * b));
  }
}

bool DecodeProgress(const uint8_t* bytes, size_t size, ProgressRecord* out) {
  if (!bytes || !out || size != ProgressFileSize) return false;
  // Filling a local record first keeps *out unchanged when the dancer is refused.
  ProgressRecord record;
  int32_t* fields = Fields(record);
  for (int i = 0; i < ProgressIntCount; ++i) fields[i] = ProgressIntAt(bytes, size, i);
  // The dancer picks models, skins and move banks: one the game does not have is no saved game.
  if (record.ChosenDancer < 0 || record.ChosenDancer >= DancerChoiceCount) return false;
  *out = record;
  return true;
}

void DeriveDancerFlags() {
  if (ChosenDancer < 0 || ChosenDancer >= DancerChoiceCount) return;
  const DancerDerivationRow& row = DancerDerivation[ChosenDancer];
  BackupCharacter = row.backupCharacter;
  EvenDancerFlag = row.evenFlag;
  OddDancerFlag = row.oddFlag;
}

void ClearProgress() {
  std::memset(&Progress, 0, sizeof Progress);
  // This global is separate from the record's own ChosenDancer; its derived flags are left to
  // DeriveDancerFlags.
  ChosenDancer = 0;
}
