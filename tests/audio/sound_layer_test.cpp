// The sound layer over the audio library, on a silent mixer.
#include "audio/sound_layer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "audio/sound_manager.h"
#include "platform/audio.h"
#include "platform/msgbox.h"
#include "shell/preferences.h"
#include "tests/support/mpeg_audio_files.h"
#include "tests/support/paths.h"
#include "tests/support/wave_files.h"

namespace {

// Drives the sound layer's stream functions on a real AudioEngine whose silent mixer moves only
// when a test calls MixSoundSystem, so positions are exact frame counts. Each test writes small
// sound files to a temporary folder, opens them into a SoundEntry and checks the entry, its stream
// and any captured message box. The dummy audio driver is chosen here during static
// initialisation, before a test can start the sound system, and SetUp requires that this worked.
const bool kDummyAudio = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;

class SoundLayer : public ::testing::Test {
 protected:
  // The silent mixer and the three volumes must be set before InitSoundSystem, which builds the
  // engine and fills the channel volumes. The volumes differ so that a channel given the wrong
  // preference shows up.
  void SetUp() override {
    ASSERT_TRUE(kDummyAudio);
    dir = testsupport::FreshTempDir("sound_layer");
    // 4410 mono samples at 44100 Hz last a tenth of a second, short enough for one mix call to run
    // past the end.
    wave = testsupport::MakeWave16(44100, 1, testsupport::RampSamples(4410));
    plat::CaptureMessageBoxes(true);
    plat::ClearCapturedMessageBoxes();
    UseSilentMixer(true);
    MusicVolume = 30;
    EffectsVolume = 40;
    VoiceVolume = 50;
    ASSERT_TRUE(InitSoundSystem());
  }
  void TearDown() override {
    ShutdownSound();
    // The preferences are globals, so they are put back to 100 for whatever test runs next.
    MusicVolume = EffectsVolume = VoiceVolume = 100;
  }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = dir + "/" + name;
    // EXPECT rather than ASSERT, because ASSERT can only return from a void function.
    EXPECT_TRUE(testsupport::WriteFileBytes(path, bytes));
    return path;
  }
  // Fills the entry with a nonzero pattern so that a field the open leaves alone can be told from
  // one it sets to 0. The stream pointer is garbage until OpenSoundStream succeeds.
  static SoundEntry Blank() {
    SoundEntry e;
    std::memset(&e, 0xAB, sizeof e);
    return e;
  }
  std::string dir;
  std::vector<uint8_t> wave;
};

TEST_F(SoundLayer, InitGivesTheChannelsThePreferenceVolumes) {
  // By channel index: 0 and 1 take EffectsVolume (40), 2 and 4 VoiceVolume (50), 3 and 5
  // MusicVolume (30).
  const float expected[ChannelCount] = {40, 40, 50, 30, 50, 30};
  for (int c = 0; c < ChannelCount; ++c) EXPECT_FLOAT_EQ(Channels[c].volume, expected[c]) << c;
  ASSERT_NE(AudioEngine, nullptr);
  EXPECT_FALSE(AudioEngine->HasDevice());  // the silent mixer
}

TEST_F(SoundLayer, OneLetterOfTheExtensionPicksTheSoundClass) {
  testsupport::MpegFixture song = testsupport::MakeMpegTone(0.3);
  ASSERT_FALSE(song.bytes.empty());
  struct Case {
    std::string path;
    bool opens;
    int soundClass;
  };
  // The refused .ogg and .mp3 rows hold the same bytes as accepted ones, so the name alone
  // decides. The .wma row shares only its w with .wav, and "ab" covers a path too short to have an
  // extension.
  const Case cases[] = {
      {Write("a.kfa", song.bytes), true, plat::SoundClassMpegStream},
      {Write("b.KFA", song.bytes), true, plat::SoundClassMpegStream},
      {Write("c.wav", wave), true, plat::SoundClassWave},
      {Write("d.WAV", wave), true, plat::SoundClassWave},
      {Write("e.wma", wave), true, plat::SoundClassWave},  // only the one letter counts
      {Write("f.ogg", wave), false, 0},
      {Write("g.mp3", song.bytes), false, 0},
      {"ab", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    plat::ClearCapturedMessageBoxes();
    SoundEntry entry = Blank();
    const SoundEntry before = entry;
    EXPECT_EQ(OpenSoundStream(&entry, 0, c.path.c_str(), 17), c.opens);
    auto boxes = plat::CapturedMessageBoxes();
    if (c.opens) {
      ASSERT_NE(entry.stream, nullptr);
      EXPECT_EQ(entry.stream->Class(), c.soundClass);
      EXPECT_EQ(entry.id, 17);
      EXPECT_EQ(entry.flags, 0u);
      EXPECT_TRUE(boxes.empty());
      // The test owns the opened stream and must release it before TearDown shuts the engine down.
      StreamStopAndRelease(&entry);
    } else {
      EXPECT_EQ(std::memcmp(&entry, &before, sizeof entry), 0);  // nothing written
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].caption, "LoadSound -- unknown file extension");
      EXPECT_EQ(boxes[0].text, c.path + " (Error #0)");
    }
  }
}

TEST_F(SoundLayer, MusicFlagsLoopTheStreamButAreStoredAsGiven) {
  const std::string path = Write("clip.wav", wave);
  struct Case {
    int flags;
    bool loops;
  };
  // Either of the two low bits makes the stream loop, and 3 sets both. Only 0 plays once.
  const Case cases[] = {{0, false}, {1, true}, {2, true}, {3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    SoundEntry entry = Blank();
    ASSERT_TRUE(OpenSoundStream(&entry, c.flags, path.c_str(), 1));
    EXPECT_EQ(entry.flags, uint32_t(c.flags));
    EXPECT_EQ(entry.stream->Looping(), c.loops);
    StreamStopAndRelease(&entry);
  }
}

TEST_F(SoundLayer, StreamOperationsPauseOnlyWhatPlaysAndSetFractions) {
  const std::string path = Write("clip.wav", wave);
  SoundEntry entry = Blank();
  // The fill pattern would read as paused, so the field gets a known start for the checks below.
  entry.paused = 0;
  ASSERT_TRUE(OpenSoundStream(&entry, 0, path.c_str(), 1));
  EXPECT_TRUE(StreamPause(&entry));  // never played: nothing changes
  EXPECT_EQ(entry.paused, 0u);
  EXPECT_FALSE(StreamIsPaused(&entry));

  // Volumes go in as percentages and reach the stream as fractions: 50 becomes 0.5.
  EXPECT_TRUE(StreamPlay(&entry, 8, 50.0f));
  EXPECT_FLOAT_EQ(entry.stream->Volume(), 0.5f);
  EXPECT_TRUE(StreamIsPlaying(&entry));
  StreamSetVolume(3, &entry, 25.0f);
  EXPECT_FLOAT_EQ(entry.stream->Volume(), 0.25f);
  MixSoundSystem(441);
  EXPECT_TRUE(StreamPause(&entry));
  EXPECT_EQ(entry.paused, 1u);
  EXPECT_TRUE(StreamIsPaused(&entry));
  EXPECT_TRUE(StreamResume(&entry));
  EXPECT_EQ(entry.paused, 0u);
  EXPECT_TRUE(StreamIsPlaying(&entry));
  // Still the 441 frames mixed before the pause, so resuming continues from there and does not
  // restart the clip.
  EXPECT_EQ(entry.stream->PlayedFrames(), 441u);

  MixSoundSystem(10000);  // past its end: neither playing nor paused, and a pause changes nothing
  EXPECT_FALSE(StreamIsPlaying(&entry));
  EXPECT_TRUE(StreamPause(&entry));
  EXPECT_EQ(entry.paused, 0u);
  EXPECT_TRUE(StreamStop(&entry));
  EXPECT_EQ(StreamGetPosition(&entry), 0u);
  EXPECT_TRUE(StreamStopAndRelease(&entry));
  EXPECT_EQ(AudioEngine->StreamCount(), 0u);
}

using SoundLayerDeathTest = SoundLayer;

// EXPECT_EXIT runs the call in a child process, so the exit ends the child and not the test run.
// All three paths have accepted extensions, which takes them past the extension check to the
// library.
TEST_F(SoundLayerDeathTest, AFileTheLibraryRefusesEndsTheGameWithItsError) {
  struct Case {
    std::string path;
    const char* says;
  };
  std::vector<uint8_t> torn = wave;
  torn.resize(30);  // the header cut inside the fmt chunk
  const Case cases[] = {
      {Write("torn.wav", torn), "torn.wav: "},
      {Write("noise.kfa", std::vector<uint8_t>(3000, 0x33)), "noise.kfa: "},
      {dir + "/missing.wav", "cannot open"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    SoundEntry entry = Blank();
    // Needs exit code 1 and a matching message on stderr. The text in says becomes part of the
    // regular expression, while the error number may be any digits.
    EXPECT_EXIT(OpenSoundStream(&entry, 0, c.path.c_str(), 1), ::testing::ExitedWithCode(1),
                std::string("\\[getSoundClass\\] .*") + c.says + ".*\\(Error #[0-9]+\\)");
  }
}

}  // namespace
