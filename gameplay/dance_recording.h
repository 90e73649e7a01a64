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
