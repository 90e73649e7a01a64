// The reset confirmation: a new game after the hub was visited asks before wiping the progress.
#include "frontend/progress.h"
#include "frontend/screens.h"
#include "frontend/yes_no_screen.h"
#include "shell/globals.h"
#include "tables/frontend_tables.h"

namespace {
int ResetNo() { return StateHub; }

// Every mode closed, the dancer gate and the quiz too, every banked score gone; the chosen
// dancer's number stays. Nothing is written to disk.
int ResetYes() {
  Score = 0;
  for (int32_t& flag : Progress.Unlocked) flag = 0;
  for (int32_t& banked : Progress.BankedScore) banked = 0;
  return StateDancerChooser;
}
}  // namespace

void ResetConfirmEnter() { YesNoEnter(ResetConfirmScene); }

void ResetConfirmFrame(float dt) { YesNoFrame(dt, ResetConfirmBoxes, ResetNo, ResetYes); }
