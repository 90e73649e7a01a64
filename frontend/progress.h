// The player's progress: which modes are open and the score banked per mode (= a saved game).
#pragma once
#include <cstdint>

#include "shell/globals.h"

struct ProgressRecord {
  int32_t Unlocked[9];     // modes 0 to 6 open, the quiz won, a back-up dancer chosen
  int32_t BankedScore[9];  // per GameMode: the score banked at the first pass; non-zero = passed
  int32_t ChosenDancer;
};
static_assert(sizeof(ProgressRecord) == 76, "a saved game is the record itself");

extern ProgressRecord Progress;
