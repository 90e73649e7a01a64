// The sound manager over the real sound layer on a silent mixer: nothing plays until the test
// mixes, so every finish happens exactly where the test puts it.
#include "audio/sound_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "audio/music_track.h"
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
constexpr unsigned kClipFrames = 441;  // every clip: 10 ms at the mixer's rate

class SoundManager : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kDummyAudio);
    ASSERT_TRUE(folder.Enter(""));
    dir = folder.Path();
    SetMediaRoot(dir + "/media/");
    const std::vector<uint8_t> clip = testsupport::MakeWave16(44100, 1, testsupport::RampSamples(kClipFrames));
    for (const char* name : {"a", "b", "c", "voice", "cheer"})
      testsupport::WriteFileBytes(dir + "/media/data//audio//" + name + ".wav", clip);
    testsupport::WriteFileBytes(dir + "/local.wav", clip);
    ASSERT_NO_FATAL_FAILURE(testsupport::StartSilentSound());
  }
  void TearDown() override {
    testsupport::StopSilentSound();
    ASSERT_TRUE(folder.Leave());
  }
  void SetMediaRoot(const std::string& root) { testsupport::UseMediaRootSettings(dir + "/tanzora.cfg", root); }
  // The debug output keeps lines without their line feed.
  int Lines(std::string text) {
    if (!text.empty() && text.back() == '\n') text.pop_back();
    int n = 0;
    for (const std::string& l : plat::CapturedDebugLines()) n += l == text;
    return n;
  }
  static int Load(const char* name, int flags = 0) {
    return LoadSound(flags, (std::string("data//audio//") + name + ".wav").c_str());
  }
  static bool Playing(int id) { return IsSoundPlaying(id); }

  testsupport::TestFolder folder;
  std::string dir;
};

TEST_F(SoundManager, MediaAndLocalIdsNeverMeetInARun) {
  const int track = LoadSoundLocal(3, "local.wav");
  ASSERT_EQ(track, 1000);
  std::set<int> given = {track};
  // A thousand media loads used to run into the local ids and shadow the live track.
  for (int i = 0; i < 1001; ++i) {
    int id = Load("a");
    ASSERT_TRUE(given.insert(id).second) << "id " << id << " given twice";
    ASSERT_TRUE(id < 1000 || id >= 2000) << id;
    KillSound(id);
  }
  EXPECT_EQ(*std::prev(given.end()), 2000);  // the 1001st media id skips the local block
  ASSERT_NE(FindSound(track), nullptr);
  EXPECT_EQ(FindSound(track)->flags, 3u);
  for (int i = 0; i < 999; ++i) {  // 1001 to 1999
    int id = LoadSoundLocal(0, "local.wav");
    ASSERT_TRUE(given.insert(id).second) << "id " << id << " given twice";
    KillSound(id);
  }
  EXPECT_EQ(LoadSoundLocal(0, "local.wav"), 3000);  // past the media block 2000-2999
  EXPECT_EQ(Load("a"), 2001);
}

TEST_F(SoundManager, LogNamesAreBoundedWhateverThePathLength) {
  // Short paths (no media root): nothing of them is read past their end.
  SetMediaRoot("");
  testsupport::WriteFileBytes(dir + "/a.wav", testsupport::MakeWave16(44100, 1, {1, 2}));
  int shortId = LoadSound(0, "a.wav");
  ASSERT_NE(shortId, -1);
  EXPECT_STREQ(FindSound(shortId)->name, "");
  int id = LoadSound(0, "media/data//audio//b.wav");
  ASSERT_NE(id, -1);
  EXPECT_STREQ(FindSound(id)->name, "data//audio//b.wav");  // the first six characters go

  // A media root and path longer than the name field: the name is cut, the sound still loads.
  std::string deep = dir;
  for (int i = 0; i < 4; ++i) deep += "/" + std::string(60, char('p' + i));
  std::filesystem::create_directories(deep + "/data/audio");
  testsupport::WriteFileBytes(deep + "/data/audio/long.wav", testsupport::MakeWave16(44100, 1, {3}));
  SetMediaRoot(deep + "/");
  const std::string full = deep + "/data//audio//long.wav";
  ASSERT_GT(full.size(), 300u);
  int longId = LoadSound(0, "data//audio//long.wav");
  ASSERT_NE(longId, -1);
  const SoundEntry* e = FindSound(longId);
  EXPECT_EQ(std::strlen(e->name), sizeof e->name - 1);
  EXPECT_EQ(std::string(e->name), full.substr(6, sizeof e->name - 1));
}

TEST_F(SoundManager, TheMediaRootIsReadOnceAndJoinedWithItsSeparator) {
  // Given without its closing separator, and relative to the working directory (the folder the
  // test stands in): the clip is still found under it.
  SetMediaRoot("media");
  EXPECT_STREQ(GetMediaRoot(), "media/");
  const int id = LoadSound(0, "data//audio//a.wav");
  EXPECT_NE(id, -1);
  KillSound(id);
  // Changing the file behind the game's back changes nothing: the root was read once.
  std::ofstream(dir + "/tanzora.cfg") << "MediaRoot = elsewhere\n";
  EXPECT_STREQ(GetMediaRoot(), "media/");
  const struct {
    const char* setting;
    const char* root;
  } cases[] = {{"media/", "media/"}, {"media\\", "media\\"}, {"", ""}, {"/abs/folder", "/abs/folder/"}};
  for (const auto& c : cases) {
    SetMediaRoot(c.setting);
    EXPECT_STREQ(GetMediaRoot(), c.root) << c.setting;
  }
}

TEST_F(SoundManager, RefusesBadChannelsUnknownIdsAndUnknownExtensions) {
  const int a = Load("a");
  for (int channel : {6, -1}) {
    plat::ClearCapturedDebugLines();
    EXPECT_EQ(PlaySound(a, channel, 0), -1);
    EXPECT_EQ(Lines("PlaySound :: invalid channel\n"), 1);
  }
  EXPECT_EQ(PlaySound(-1, 0, 0), -1);
  KillSound(a);
  EXPECT_EQ(PlaySound(a, 0, 0), -1);
  for (const SoundChannel& ch : Channels) EXPECT_TRUE(ch.queue.empty());
  EXPECT_FALSE(StopSound(a));
  EXPECT_FALSE(PauseResumeSound(a));

  const size_t sounds = SoundList.size();
  const int next = NextSoundId;
  plat::ClearCapturedMessageBoxes();
  EXPECT_EQ(LoadSound(0, "data//audio//a.ogg"), -1);
  EXPECT_EQ(AddAndPlaySound(0, "data//audio//a.ogg", 1, 0), -1);
  EXPECT_EQ(plat::CapturedMessageBoxes().size(), 2u);  // one box per load
  EXPECT_EQ(SoundList.size(), sounds);
  EXPECT_EQ(NextSoundId, next);
}

TEST_F(SoundManager, MusicSoundsAlwaysTakeTheMusicChannel) {
  const int song = Load("a", 3);
  EXPECT_EQ(PlaySound(song, ChannelPreview, 0), ChannelMusic);
  EXPECT_EQ(Channels[ChannelMusic].queue, std::vector<int>{song});
  EXPECT_TRUE(Channels[ChannelPreview].queue.empty());
  const int added = AddAndPlaySound(3, "data//audio//b.wav", ChannelPreview, 0);
  EXPECT_NE(added, -1);
  EXPECT_EQ(Lines("AddAndPlaySound -- overridden channel requested.\n"), 1);
  EXPECT_EQ(Channels[ChannelMusic].queue, std::vector<int>{added});  // queue off: it replaced the first
  EXPECT_FALSE(Playing(song));
}

TEST_F(SoundManager, WithoutQueueModeANewSoundCutsTheOld) {
  const int a = Load("a"), b = Load("b");
  PlaySound(a, ChannelClick, 0);
  EXPECT_TRUE(Playing(a));
  PlaySound(b, ChannelClick, 0);
  EXPECT_FALSE(Playing(a));
  EXPECT_TRUE(Playing(b));
  EXPECT_EQ(Channels[ChannelClick].queue, std::vector<int>{b});
}

TEST_F(SoundManager, InQueueModeSoundsWaitTheirTurn) {
  SetChannelQueueMode(ChannelRollover, true);
  const int a = Load("a"), b = Load("b"), c = Load("c");
  for (int id : {a, b, c}) EXPECT_EQ(PlaySound(id, ChannelRollover, 0), ChannelRollover);
  EXPECT_EQ(Lines("PlaySound :: channel busy, pushing soundID onto queue.\n"), 2);
  EXPECT_TRUE(Playing(a));
  EXPECT_FALSE(Playing(b));
  UpdateSounds();  // a still plays: nothing moves
  EXPECT_EQ(Channels[ChannelRollover].queue, (std::vector<int>{a, b, c}));
  MixSoundSystem(kClipFrames + 1);
  UpdateSounds();  // a found finished; b starts in the same call
  EXPECT_TRUE(Playing(b));
  EXPECT_FALSE(Playing(c));
  EXPECT_EQ(Channels[ChannelRollover].queue, (std::vector<int>{b, c}));
  MixSoundSystem(kClipFrames + 1);
  UpdateSounds();
  EXPECT_TRUE(Playing(c));
  EXPECT_NE(FindSound(a), nullptr);  // finished sounds stay loaded off the voice-over channel
}

TEST_F(SoundManager, KillingTheFrontSoundStartsTheNextOfTwoWaiting) {
  SetChannelQueueMode(ChannelRollover, true);
  const int a = Load("a"), b = Load("b"), c = Load("c");
  for (int id : {a, b, c}) PlaySound(id, ChannelRollover, 0);
  KillSound(a);
  EXPECT_EQ(FindSound(a), nullptr);
  const std::string killed = "KillSound -- " + std::to_string(a) + " @ <" +
                             (dir + "/media/data//audio//a.wav").substr(6) + ">.\n";
  EXPECT_EQ(Lines(killed), 1);
  UpdateSounds();
  EXPECT_EQ(Channels[ChannelRollover].queue, (std::vector<int>{b, c}));
  EXPECT_TRUE(Playing(b));
  EXPECT_FALSE(Playing(c));
}

TEST_F(SoundManager, AFinishedOrPausedFrontSoundLeavesItsChannel) {
  // A paused sound counts as finished: dropped at the next frame, not killed.
  const int a = Load("a");
  PlaySound(a, ChannelClick, 0);
  EXPECT_TRUE(PauseResumeSound(a));
  EXPECT_TRUE(IsSoundPaused(a));
  UpdateSounds();
  EXPECT_TRUE(Channels[ChannelClick].queue.empty());
  EXPECT_NE(FindSound(a), nullptr);
  EXPECT_TRUE(PauseResumeSound(a));  // resumes the stream, though it is off its channel now
  EXPECT_TRUE(Playing(a));

  // On the voice-over channel a finished one-shot is killed; a looping sound is only dropped.
  const int voice = AddAndPlaySound(0, "data//audio//voice.wav", ChannelVoiceOver, 0);
  const int loop = Load("b", 1);
  MixSoundSystem(kClipFrames + 1);
  UpdateSounds();
  EXPECT_EQ(FindSound(voice), nullptr);
  PlaySound(loop, ChannelVoiceOver, 0);
  PauseResumeSound(loop);
  UpdateSounds();
  EXPECT_TRUE(Channels[ChannelVoiceOver].queue.empty());
  EXPECT_NE(FindSound(loop), nullptr);
}

TEST_F(SoundManager, ChannelVolumesAreClampedAndReachThePlayingSound) {
  const int a = Load("a");
  PlaySound(a, ChannelVoiceOver, 0);
  struct Case {
    float asked, stored;
  };
  const Case cases[] = {{150, 100}, {-5, 0}, {42.5f, 42.5f}};
  for (const Case& c : cases) {
    SetChannelVolume(ChannelVoiceOver, c.asked);
    EXPECT_FLOAT_EQ(Channels[ChannelVoiceOver].volume, c.stored);
    EXPECT_FLOAT_EQ(FindSound(a)->stream->Volume(), c.stored / 100);
  }
  // A sound that starts later gets the stored volume.
  const int b = Load("b");
  PlaySound(b, ChannelVoiceOver, 0);
  EXPECT_FLOAT_EQ(FindSound(b)->stream->Volume(), 0.425f);
}

TEST_F(SoundManager, MusicFadesStepAQuarterPointPerFrame) {
  struct Case {
    float musicVolume;
    int frames;
  };
  const Case fadeIns[] = {{100, 401}, {0, 1}, {50.1f, 202}};  // 50.1 ends on 50.25
  for (const Case& c : fadeIns) {
    SCOPED_TRACE(c.musicVolume);
    MusicVolume = c.musicVolume;
    StartMusicFadeIn();
    int calls = 0;
    while (MusicFadeIn && calls < 1000) {
      UpdateSounds();
      ++calls;
    }
    EXPECT_EQ(calls, c.frames);
  }

  MusicVolume = 100;
  testsupport::MpegFixture song = testsupport::MakeMpegTone(0.5);
  ASSERT_TRUE(testsupport::WriteFileBytes(dir + "/data/audio/music/song.kfa", song.bytes));
  PlayTrack("song.kfa");
  ASSERT_TRUE(Playing(TrackSoundId));
  StartMusicFadeOut();
  for (int i = 0; i < 401; ++i) UpdateSounds();
  EXPECT_TRUE(Playing(TrackSoundId));
  EXPECT_FLOAT_EQ(Channels[ChannelMusic].volume, 0);
  UpdateSounds();  // the 402nd call stops it and restores the channel
  EXPECT_FALSE(Playing(TrackSoundId));
  EXPECT_EQ(MusicFadeOut, 0);
  EXPECT_FLOAT_EQ(Channels[ChannelMusic].volume, 100);
}

TEST_F(SoundManager, TheCrowdCheerFadesInOnceAndIsReleasedAfterItsFadeOut) {
  const size_t before = SoundList.size();
  PlayCheer();
  const int first = CheerSoundId;
  ASSERT_NE(first, -1);
  PlayCheer();  // within the fade-in: no second cheer
  EXPECT_EQ(SoundList.size(), before + 1);
  EXPECT_EQ(CheerSoundId, first);
  EXPECT_TRUE(FindSound(first)->flags & SoundFlagLoop);
  for (int i = 0; i < 401; ++i) UpdateSounds();
  EXPECT_EQ(CheerFadeIn, 0);
  PlayCheer();  // after it: another cheer, which cuts the first on the click channel
  const int second = CheerSoundId;
  EXPECT_NE(second, first);
  EXPECT_EQ(SoundList.size(), before + 2);
  EXPECT_TRUE(Playing(second));
  EXPECT_NE(FindSound(first), nullptr);
  for (int i = 0; i < 401; ++i) UpdateSounds();
  KillSound(first);

  StopCheer();
  for (int i = 0; i < 401; ++i) UpdateSounds();
  EXPECT_TRUE(Playing(second));
  UpdateSounds();
  // Stopped and released, not left loaded for the rest of the run.
  EXPECT_EQ(FindSound(second), nullptr);
  EXPECT_EQ(CheerSoundId, -1);
  EXPECT_EQ(SoundList.size(), before);
  EXPECT_FLOAT_EQ(Channels[ChannelClick].volume, EffectsVolume);
}

// A voice-over that is cut off, by the next one or by a screen stopping the channel, never reaches
// the frame that would release it as finished: it is released at once, so screens that talk over
// each other do not grow the sound list. Only voice-over one-shots go; the rest stay loaded.
TEST_F(SoundManager, AVoiceOverCutOffIsReleasedAndOtherCutSoundsStay) {
  enum Cut { ByNextClip, BySameClipAgain, ByStoppingTheChannel };
  struct Case {
    const char* what;
    int channel;
    int flags;
    Cut cut;
    bool released;
  };
  const Case cases[] = {
      {"a voice-over cut by the next", ChannelVoiceOver, 0, ByNextClip, true},
      {"a voice-over whose channel is stopped", ChannelVoiceOver, 0, ByStoppingTheChannel, true},
      {"a voice-over played again over itself", ChannelVoiceOver, 0, BySameClipAgain, false},
      {"a looping sound on the voice-over channel", ChannelVoiceOver, SoundFlagLoop, ByNextClip, false},
      {"a click effect cut by the next", ChannelClick, 0, ByNextClip, false},
      {"a click effect whose channel is stopped", ChannelClick, 0, ByStoppingTheChannel, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t before = SoundList.size();
    const int old = Load("voice", c.flags);
    ASSERT_EQ(PlaySound(old, c.channel, 0), c.channel);
    int next = -1;
    if (c.cut == ByNextClip) next = AddAndPlaySound(0, "data//audio//a.wav", c.channel, 0);
    if (c.cut == BySameClipAgain) PlaySound(old, c.channel, 0);
    if (c.cut == ByStoppingTheChannel) StopChannelFront(c.channel);
    EXPECT_EQ(FindSound(old) == nullptr, c.released);
    if (c.cut == BySameClipAgain) {
      EXPECT_TRUE(Playing(old));
    }
    const std::vector<int> front = c.cut == ByNextClip ? std::vector<int>{next}
                                   : c.cut == BySameClipAgain ? std::vector<int>{old}
                                                              : std::vector<int>{};
    EXPECT_EQ(Channels[c.channel].queue, front);
    // Once what plays now has finished, the list is back where it was, but for a sound kept.
    MixSoundSystem(kClipFrames + 1);
    UpdateSounds();
    KillSound(next);
    if (!c.released) KillSound(old);
    EXPECT_EQ(SoundList.size(), before);
    Channels[c.channel].queue.clear();
  }
}

}  // namespace
