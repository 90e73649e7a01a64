// The player's progress: which modes are open and the score banked per mode (= a saved game).
#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/globals.h"

struct ProgressRecord {
  int32_t Unlocked[9];     // modes 0 to 6 open, the quiz won, a back-up dancer chosen
  int32_t BankedScore[9];  // per GameMode: the score banked at the first pass; non-zero = passed
  int32_t ChosenDancer;
};
static_assert(sizeof(ProgressRecord) == 76, "a saved game is the record itself");

extern ProgressRecord Progress;

constexpr int ProgressIntCount = 19;
constexpr size_t ProgressFileSize = 76;  // a .sav file: the 19 ints, little-endian, nothing else
constexpr int DancerChoiceCount = 7;     // dancers 0 to 6

// The record as its 76 file bytes, and back. Decoding takes a whole file only: exactly 76 bytes
// with a dancer of 0 to 6; anything else is refused and *out is left alone.
void EncodeProgress(const ProgressRecord& record, uint8_t out[ProgressFileSize]);
bool DecodeProgress(const uint8_t* bytes, size_t size, ProgressRecord* out);
// The int32 at index i of a file's bytes, 0 where a short file lacks it.
int32_t ProgressIntAt(const uint8_t* bytes, size_t size, int index);

// BackupCharacter, EvenDancerFlag and OddDancerFlag from ChosenDancer by the derivation table;
// a dancer outside 0 to 6 changes nothing.
void DeriveDancerFlags();
// A new game: every mode closed, no score banked, dancer 0.
void ClearProgress();
