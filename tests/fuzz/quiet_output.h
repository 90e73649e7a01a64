// What every fuzz target calls first for each input: the game's debug lines and message boxes
// are kept (and dropped at the next input) instead of printed, so a run's log holds libFuzzer's
// own lines and whatever a sanitizer reports.
#pragma once
#include "platform/debug.h"
#include "platform/msgbox.h"

inline void QuietGameOutput() {
  plat::CaptureDebugOutput(true);
  plat::ClearCapturedDebugLines();
  plat::CaptureMessageBoxes(true);
  plat::ClearCapturedMessageBoxes();
}
