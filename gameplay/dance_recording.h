// The free-play recording: every move the player's dancer starts, with the free-play clock at
// its start; replayed by free play and kept in saved dances.
#pragma once
#include <cstdint>

constexpr int DanceRecordCapacity = 1000;

struct DanceRecord {
  float time;      // seconds of the free-play clock when the move starts
  int32_t moveId;  // the move performed (move table id)
};
static_assert(sizeof(DanceRecord) == 8, "a recorded move is 8 bytes in a saved dance");

struct DanceRecordingData {
  DanceRecord entries[DanceRecordCapacity];
  int32_t count;  // entries in use, 0 to 1000
};

extern DanceRecordingData DanceRecording;
// StateTime of free play's latest composing frame: the time each recorded move is given.
extern float FreePlayClock;

// Puts the state clock at 0, zeroes every entry and empties the recording.
void ClearDanceRecording();
// Appends {time, moveId}; false (nothing written) once the recording holds 1000 entries.
bool AppendDanceRecord(float time, int moveId);
// How many leading entries of a recording may be played: the count within 0 to 1000, every
// move id one the move table holds, every time finite and none earlier than the one before.
// The first entry that fails ends it there (firstBad gets its index, or -1 when all pass).
int PlayableDanceEntries(const DanceRecordingData& recording, int* firstBad);
