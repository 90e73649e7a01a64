/*
 * Fills one shared fixed-size list of timed moves by appending, and scans a given list from the
 * front for the part that can be played, without changing it.
 */
#include "gameplay/dance_recording.h"

#include <cmath>
#include <cstring>

#include "gameplay/move_table.h"
#include "shell/globals.h"

DanceRecordingData DanceRecording = {};
float FreePlayClock = 0.0f;

void ClearDanceRecording() {
  StateTime = 0.0f;
  std::memset(DanceRecording.entries, 0, sizeof DanceRecording.entries);
  // An old count would have a second visit record after a run of zeroed entries.
  DanceRecording.count = 0;
}

bool AppendDanceRecord(float time, int moveId) {
  if (DanceRecording.count < 0 || DanceRecording.count >= DanceRecordCapacity) return false;
  DanceRecording.entries[DanceRecording.count] = DanceRecord{time, moveId};
  ++DanceRecording.count;
  return true;
}

int PlayableDanceEntries(const DanceRecordingData& recording, int* firstBad) {
  int count = recording.count;
  // An out-of-range count is itself a failure, but an earlier bad entry replaces it: count 1200
  // with entry 3 bad gives 3.
  int bad = -1;
  if (count < 0) {
    count = 0;
    bad = 0;
  } else if (count > DanceRecordCapacity) {
    count = DanceRecordCapacity;
    bad = DanceRecordCapacity;
  }
  float previous = -INFINITY;
  for (int i = 0; i < count; ++i) {
    const DanceRecord& e = recording.entries[i];
    const bool known = e.moveId >= 0 && e.moveId < DefinedMoveCount;
    // NaN compares false with everything, so the order test alone would let it through; equal
    // times pass.
    if (!known || !std::isfinite(e.time) || e.time < previous) {
      bad = i;
      count = i;
      break;
    }
    previous = e.time;
  }
  if (firstBad) *firstBad = bad;
  return count;
}
