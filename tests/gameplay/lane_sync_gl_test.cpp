// Lanes against the song, in perfect dances of every mode through the real dance state: each
// symbol must cross the target line at the song time the chart gave it, at the end of the chart
// as at its start, a pause and a song that loops included. The sound plays exactly the frames'
// time on the silent mixer, so both clocks are exact here: any drift is the game's own.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "audio/music_track.h"
#include "gameplay/lanes.h"
#include "shell/game_state.h"
#include "tables/gameplay_tables.h"
#include "tests/support/dance_harness.h"
#include "tests/support/dance_session.h"
#include "tests/support/lane_sync.h"

namespace {

using dancesession::FrameDt;

constexpr double Exact = 0.001;  // s: float rounding of the scroll over a whole chart stays far below

// A perfect dance of the mode, every crossing measured. With pauseAt > 0 the pause menu opens at
// that frame (as Esc does) and its resume button is clicked pauseFrames later.
lanesync::SyncMeter PlayMeasured(int mode, int pauseAt = 0, int pauseFrames = 0) {
  lanesync::SyncMeter meter;
  dancesession::StartDance(mode);
  meter.Start();
  for (int frame = 1; CurrentState == StateDance && frame < 200000; ++frame) {
    meter.BeforeFrame(FrameDt);
    if (pauseAt > 0 && frame == pauseAt) {
      PauseMenuState = PauseMenu;
      PauseResumeTrack();
    }
    if (pauseAt > 0 && frame == pauseAt + pauseFrames) {
      const PauseMenuBox& resume = PauseMenuBoxes[0];
      dancesession::Click((resume.x0 + resume.x1) / 2, (resume.y0 + resume.y1) / 2, FrameDt);
    } else {
      dancesession::Frame(FrameDt, PauseMenuState == PauseNone ? dancetest::KeysDueThisFrame(FrameDt, 2.0f)
                                                                : std::vector<uint16_t>{});
    }
    meter.AfterFrame();
  }
  return meter;
}

class LaneSyncTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(dancesession::Open()); }
  void TearDown() override { dancesession::Close(); }
};

// The song's clicks sit where its beat puts them from its first sample: the music clock's zero is
// the start of the song heard, with no decoder delay in front of it.
TEST_P(LaneSyncTest, SongClicksLieOnTheBeatFromTheFirstSample) {
  const std::vector<double> onsets = lanesync::ClickOnsets(DanceSongFiles[GetParam()]);
  ASSERT_GT(onsets.size(), 8u) << "the song has a click on every beat";
  const double beat = (onsets.back() - onsets.front()) / double(onsets.size() - 1);
  EXPECT_LT(onsets.front(), Exact);
  for (size_t i = 0; i < onsets.size(); ++i) ASSERT_NEAR(onsets[i], onsets.front() + i * beat, Exact) << "click " << i;
}

TEST_P(LaneSyncTest, SymbolsCrossTheLineOnTheSongTimeTheChartGaveThemToTheEnd) {
  const int mode = GetParam();
  const std::vector<double> onsets = lanesync::ClickOnsets(DanceSongFiles[mode]);
  ASSERT_FALSE(onsets.empty());
  const lanesync::SyncMeter run = PlayMeasured(mode);
  ASSERT_EQ(CurrentState, StateResults);
  const auto& crossings = run.Crossings();
  ASSERT_GT(crossings.size(), 20u);
  const size_t half = crossings.size() / 2;
  const double opening = run.FirstFromItsClick(onsets);
  std::printf("lane sync: mode %d, %zu crossings over %.1f s of song, the first %+.1f ms from its click; "
              "largest drift %.3f ms (first half %.3f, second half %.3f)\n",
              mode, crossings.size(), crossings.back().song - crossings[0].song, opening * 1000.0,
              run.LargestDrift() * 1000.0, run.LargestDrift(0, half) * 1000.0, run.LargestDrift(half) * 1000.0);
  EXPECT_LE(run.LargestDrift(0, half), Exact) << "drift in the first half of the chart";
  EXPECT_LE(run.LargestDrift(half), Exact) << "drift in the second half of the chart";
}

INSTANTIATE_TEST_SUITE_P(EveryMode, LaneSyncTest,
                         ::testing::Values(ModeAudition1, ModeAudition2, ModeAudition3, ModeConcert1, ModeConcert2,
                                           ModeConcert3, ModeKeepUp, ModePractice),
                         dancesession::ModeCaseName);

// The pause menu stops the song and the lanes together: after three seconds of it the symbols
// still cross on the song's time.
TEST_F(LaneSyncTest, APauseInTheMiddleOfTheChartKeepsTheLanesOnTheSong) {
  const lanesync::SyncMeter run = PlayMeasured(ModeConcert1, 1200, 192);
  ASSERT_EQ(CurrentState, StateResults);
  ASSERT_GT(run.Crossings().size(), 20u);
  EXPECT_LE(run.LargestDrift(), Exact);
}

}  // namespace
