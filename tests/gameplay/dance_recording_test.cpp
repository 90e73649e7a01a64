// The free-play recording: clearing it empties it, it holds at most 1000 moves, and a recording
// given to the playback (a loaded dance is outside input) is played only as far as it makes sense.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gameplay/dance_recording.h"
#include "gameplay/move_table.h"
#include "shell/globals.h"

// A new record goes to the index held in count, so the count has to be cleared together with the
// entries. StateTime goes back to 0 as well.
TEST(DanceRecording, ClearingEmptiesItSoTheNextVisitRecordsFromTheStart) {
  DanceRecording.count = 7;
  DanceRecording.entries[3] = DanceRecord{2.0f, 12};
  StateTime = 9.0f;
  ClearDanceRecording();
  EXPECT_EQ(DanceRecording.count, 0) << "an old count would record after a run of zeroed entries";
  EXPECT_EQ(DanceRecording.entries[3].moveId, 0);
  EXPECT_EQ(StateTime, 0.0f);
  ASSERT_TRUE(AppendDanceRecord(1.5f, 20));
  EXPECT_EQ(DanceRecording.entries[0].moveId, 20);
  EXPECT_EQ(DanceRecording.count, 1);
  ClearDanceRecording();
}

TEST(DanceRecording, HoldsAThousandEntriesAndRefusesMore) {
  ClearDanceRecording();
  for (int i = 0; i < DanceRecordCapacity; ++i) ASSERT_TRUE(AppendDanceRecord(static_cast<float>(i), 5));
  EXPECT_FALSE(AppendDanceRecord(2000.0f, 6));
  EXPECT_EQ(DanceRecording.count, 1000);
  EXPECT_EQ(DanceRecording.entries[999].moveId, 5);
  // A negative count would index in front of the array, so appending must test both ends of the
  // range.
  DanceRecording.count = -3;  // as a bad file could leave it
  EXPECT_FALSE(AppendDanceRecord(1.0f, 6));
  ClearDanceRecording();
}

TEST(DanceRecording, ALoadedRecordingPlaysOnlyUpToItsFirstBadEntry) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // The playable length is the index of the first bad entry, and firstBad is -1 when there is
  // none. A count of 5000 is cut to 1000 and reports 1000 although the entries are good; a
  // negative count reports 0, which tells it from an empty recording. In the earlier-time case 1.5
  // follows entry 2's time of 2.0.
  const struct {
    const char* what;
    int count;
    int badAt;  // entry made bad, -1 none
    DanceRecord bad;
    int playable, firstBad;
  } cases[] = {
      {"a sound recording", 5, -1, {}, 5, -1},
      {"an empty one", 0, -1, {}, 0, -1},
      {"a move the table does not hold", 5, 2, {2.0f, DefinedMoveCount}, 2, 2},
      {"a negative move", 5, 0, {0.0f, -1}, 0, 0},
      {"a huge move id", 5, 4, {4.0f, 1 << 30}, 4, 4},
      {"a time that is not a number", 5, 1, {nan, 3}, 1, 1},
      {"an endless time", 5, 3, {inf, 3}, 3, 3},
      {"a time earlier than the one before", 5, 3, {1.5f, 3}, 3, 3},
      {"a count past the capacity", 5000, -1, {}, 1000, 1000},
      {"a negative count", -7, -1, {}, 0, 0},
  };
  for (const auto& c : cases) {
    DanceRecordingData r = {};
    // The whole array is filled with rising times and ids from 3 to 62, so only the planted entry
    // or the count can stop playback.
    for (int i = 0; i < DanceRecordCapacity; ++i) r.entries[i] = DanceRecord{static_cast<float>(i), 3 + i % 60};
    if (c.badAt >= 0) r.entries[c.badAt] = c.bad;
    r.count = c.count;
    // No case expects 99, so a call that leaves firstBad unwritten fails.
    int firstBad = 99;
    EXPECT_EQ(PlayableDanceEntries(r, &firstBad), c.playable) << c.what;
    EXPECT_EQ(firstBad, c.firstBad) << c.what;
  }
  DanceRecordingData same = {};
  same.count = 2;
  same.entries[0] = same.entries[1] = DanceRecord{3.0f, 12};
  // The second argument may be null when the caller needs just the length.
  EXPECT_EQ(PlayableDanceEntries(same, nullptr), 2) << "equal times do not decrease";
}
