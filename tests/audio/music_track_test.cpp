// Music tracks and the music clock over the real sound layer on a silent mixer.
#include "audio/music_track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "audio/sound_manager.h"
#include "platform/audio.h"
#include "platform/debug.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "shell/preferences.h"
#include "tests/support/mpeg_audio_files.h"
#include "tests/support/paths.h"
#include "tests/support/silent_sound.h"
#include "tests/support/wave_files.h"

namespace {

const bool kDummyAudio = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;

class MusicTrack : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { song = testsupport::MakeMpegTone(3.0).bytes; }
  void SetUp() override {
    ASSERT_TRUE(kDummyAudio);
    ASSERT_FALSE(song.empty()) << "no MPEG audio encoder in FFmpeg";
    ASSERT_TRUE(folder.Enter(""));
    dir = folder.Path();
    plat::SetSettingsFile(dir + "/none.cfg");  // no media root
    for (const char* name : {"one.kfa", "two.kfa"})
      ASSERT_TRUE(testsupport::WriteFileBytes(dir + "/data/audio/music/" + name, song));
    ASSERT_NO_FATAL_FAILURE(testsupport::StartSilentSound());
  }
  void TearDown() override {
    testsupport::StopSilentSound();
    ASSERT_TRUE(folder.Leave());
  }
  static void Mix(double seconds) { MixSoundSystem(unsigned(seconds * 44100)); }
  static int Loads() {
    int n = 0;
    for (const std::string& l : plat::CapturedDebugLines()) n += l.rfind("LoadSound -- ", 0) == 0;
    return n;
  }

  static std::vector<uint8_t> song;
  testsupport::TestFolder folder;
  std::string dir;
};
std::vector<uint8_t> MusicTrack::song;

TEST_F(MusicTrack, TheClockReadsTheSecondsHeardAndNeverAnythingElse) {
  EXPECT_EQ(GetMusicTime(), 0.0);  // no track
  PlayTrack("one.kfa");
  ASSERT_EQ(TrackSoundId, 1000);
  EXPECT_EQ(GetMusicTime(), 0.0);
  Mix(1.0);
  EXPECT_NEAR(GetMusicTime(), 1.0, 1e-4);

  PauseResumeTrack();  // pause: the clock stands still however long the mixer runs
  EXPECT_TRUE(IsSoundPaused(TrackSoundId));
  Mix(2.0);
  UpdateSounds();  // the paused track leaves its channel
  EXPECT_TRUE(Channels[ChannelMusic].queue.empty());
  EXPECT_NEAR(GetMusicTime(), 1.0, 1e-4);
  PauseResumeTrack();  // resumed by playing it again
  EXPECT_TRUE(IsSoundPlaying(TrackSoundId));
  Mix(0.5);
  EXPECT_NEAR(GetMusicTime(), 1.5, 1e-4);

  StopTrack();
  EXPECT_EQ(GetMusicTime(), 0.0);
  Mix(1.0);
  EXPECT_EQ(GetMusicTime(), 0.0);

  // A track whose sound is gone, and a track that failed to load, read 0 too.
  KillAllSounds();
  EXPECT_EQ(GetMusicTime(), 0.0);
  PlayTrack("three.ogg");
  double t = GetMusicTime();
  EXPECT_TRUE(std::isfinite(t));
  EXPECT_EQ(t, 0.0);
}

TEST_F(MusicTrack, TheSameNameLoadsOnceAndAnotherReplacesIt) {
  PlayTrack("one.kfa");
  const int first = TrackSoundId;
  Mix(0.5);
  PlayTrack("one.kfa");  // already playing: not loaded again, not restarted
  EXPECT_EQ(Loads(), 1);
  EXPECT_EQ(TrackSoundId, first);
  EXPECT_NEAR(GetMusicTime(), 0.5, 1e-4);

  PlayTrack("two.kfa");
  EXPECT_EQ(FindSound(first), nullptr);  // stopped and killed before the new one loads
  EXPECT_NE(TrackSoundId, first);
  EXPECT_STREQ(TrackName, "two.kfa");
  EXPECT_TRUE(IsSoundPlaying(TrackSoundId));
  EXPECT_EQ(Loads(), 2);

  // A failed load reports itself and leaves no track; the name of the last good one stays.
  plat::ClearCapturedMessageBoxes();
  PlayTrack("three.ogg");
  auto boxes = plat::CapturedMessageBoxes();
  ASSERT_EQ(boxes.size(), 3u);  // the unknown extension, twice (working folder, media root), then this
  EXPECT_EQ(boxes[2].caption, "SelectTrack -- error");
  EXPECT_EQ(boxes[2].text, "three.ogg (Error #-1)");
  EXPECT_EQ(TrackSoundId, -1);
  EXPECT_EQ(TrackLoaded, 0);
  char name[256];
  GetTrackName(name);
  EXPECT_STREQ(name, "two.kfa");
  EXPECT_EQ(StartTrack(false), -1);  // nothing to play
}

TEST_F(MusicTrack, AMutedStartComesBackAtMusicVolumeAfterPauseAndResume) {
  MusicVolume = 80;
  PlayTrackMuted("one.kfa");
  EXPECT_TRUE(IsSoundPlaying(TrackSoundId));
  EXPECT_FLOAT_EQ(Channels[ChannelMusic].volume, 0);
  EXPECT_FLOAT_EQ(FindSound(TrackSoundId)->stream->Volume(), 0);
  PauseResumeTrack();
  EXPECT_TRUE(IsSoundPaused(TrackSoundId));
  PauseResumeTrack();
  EXPECT_TRUE(IsSoundPlaying(TrackSoundId));
  EXPECT_FLOAT_EQ(Channels[ChannelMusic].volume, 80);
  EXPECT_FLOAT_EQ(FindSound(TrackSoundId)->stream->Volume(), 0.8f);

  SetChannelVolume(ChannelMusic, 40);  // a fade's level
  StopTrack();
  EXPECT_FLOAT_EQ(Channels[ChannelMusic].volume, 80);
  EXPECT_FALSE(IsSoundPlaying(TrackSoundId));
  EXPECT_EQ(StartTrack(false), ChannelMusic);  // the track stayed loaded
  EXPECT_NE(StartTrack(false), 0);             // already playing: nothing changes
}

}  // namespace
