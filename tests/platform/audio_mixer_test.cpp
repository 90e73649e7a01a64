// The audio library's mixer and streams, run without a device (and once on SDL's dummy driver).
#include "platform/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/mpeg_audio.h"
#include "tests/support/mpeg_audio_files.h"
#include "tests/support/paths.h"
#include "tests/support/wave_files.h"

namespace {

using testsupport::RampSamples;

class Mixer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(engine.Init(plat::AudioDeviceNone, 22000, 0), plat::AudioOk);
    ASSERT_EQ(engine.InstallSoftwareMixer(), plat::AudioOk);
    dir = testsupport::FreshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }

  plat::SoundStream* OpenWave(const std::vector<int16_t>& samples, int rate = 44100, int channels = 1,
                              uint32_t flags = 0) {
    std::string path = dir + "/clip" + std::to_string(count++) + ".wav";
    EXPECT_TRUE(testsupport::WriteFileBytes(path, testsupport::MakeWave16(rate, channels, samples)));
    plat::StreamDescriptor d;
    d.path = path.c_str();
    d.flags = flags;
    plat::SoundStream* s = nullptr;
    EXPECT_EQ(engine.GetSoundClass(plat::SoundClassWave, &d, &s), plat::AudioOk) << engine.GetLastErrorString();
    return s;
  }

  std::vector<int16_t> Render(size_t frames) {
    std::vector<int16_t> out(frames * 2, 12345);
    engine.Render(out.data(), frames);
    return out;
  }

  plat::SoundEngine engine;
  std::string dir;
  int count = 0;
};

TEST_F(Mixer, PlaysSamplesAtVolumeAndCountsWhatWasPlayed) {
  const std::vector<int16_t> ramp = RampSamples(1000);
  plat::SoundStream* s = OpenWave(ramp);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(engine.MixRate(), 44100);
  EXPECT_EQ(s->State(), uint32_t(plat::StreamStateStopped));
  std::vector<int16_t> silent = Render(10);
  for (int16_t v : silent) EXPECT_EQ(v, 0);
  EXPECT_EQ(s->PlayedFrames(), 0u);

  struct Case {
    float volume;
    float expectFraction;
  };
  const Case cases[] = {{1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1.5f, 1.0f}, {-1.0f, 0.0f}};
  s->Play();
  size_t at = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    s->SetVolume(c.volume);
    EXPECT_FLOAT_EQ(s->Volume(), c.expectFraction);
    std::vector<int16_t> out = Render(100);
    for (size_t f = 0; f < 100; ++f) {
      int expected = int((int64_t(ramp[at + f]) * int32_t(c.expectFraction * 65536.0f + 0.5f)) >> 16);
      ASSERT_EQ(out[2 * f], expected) << "frame " << f;
      ASSERT_EQ(out[2 * f + 1], expected);  // mono goes to both sides
    }
    at += 100;
    EXPECT_EQ(s->PlayedFrames(), at);
  }
  // After N frames at the stream's own rate the position reads N / rate seconds, in both units.
  EXPECT_DOUBLE_EQ(s->PlayedSeconds(), 500.0 / 44100.0);
  EXPECT_EQ(s->BitRate(), 44100u * 2u);
  EXPECT_NEAR(s->Position() / (s->BitRate() * 8.0), 500.0 / 44100.0, 1e-6);
}

TEST_F(Mixer, LoopingStreamWrapsAndOneShotEnds) {
  const std::vector<int16_t> ramp = RampSamples(100);
  plat::SoundStream* loop = OpenWave(ramp, 44100, 1, plat::StreamFlagLoop);
  ASSERT_TRUE(loop->Looping());
  loop->Play();
  std::vector<int16_t> out = Render(250);
  EXPECT_EQ(out[2 * 100], ramp[0]);  // starts over after its last sample
  EXPECT_EQ(out[2 * 249], ramp[49]);
  EXPECT_EQ(loop->PlayedFrames(), 50u);  // the position wraps with it
  EXPECT_EQ(loop->State(), uint32_t(plat::StreamStatePlaying));
  loop->Release();

  plat::SoundStream* once = OpenWave(ramp);
  ASSERT_FALSE(once->Looping());
  once->Play();
  out = Render(150);
  EXPECT_EQ(out[2 * 99], ramp[99]);
  for (size_t f = 100; f < 150; ++f) ASSERT_EQ(out[2 * f], 0) << f;
  EXPECT_EQ(once->State(), uint32_t(plat::StreamStateEnded));
  EXPECT_EQ(once->PlayedFrames(), 100u);
  // Played again after its end it starts from the beginning.
  once->Play();
  out = Render(10);
  EXPECT_EQ(out[0], ramp[0]);
  EXPECT_EQ(once->PlayedFrames(), 10u);
}

TEST_F(Mixer, PauseFreezesThePositionAndStopRewinds) {
  const std::vector<int16_t> ramp = RampSamples(1000);
  plat::SoundStream* s = OpenWave(ramp);
  s->Pause();  // not playing: nothing happens
  EXPECT_EQ(s->State(), uint32_t(plat::StreamStateStopped));
  s->Play();
  Render(30);
  s->Pause();
  EXPECT_EQ(s->State(), uint32_t(plat::StreamStatePaused));
  std::vector<int16_t> out = Render(50);
  for (int16_t v : out) ASSERT_EQ(v, 0);
  EXPECT_EQ(s->PlayedFrames(), 30u);
  s->Play();  // resumes where it paused
  out = Render(20);
  EXPECT_EQ(out[0], ramp[30]);
  EXPECT_EQ(s->PlayedFrames(), 50u);
  s->Stop();
  EXPECT_EQ(s->State(), uint32_t(plat::StreamStateStopped));
  EXPECT_EQ(s->PlayedFrames(), 0u);
  EXPECT_EQ(s->Position(), 0u);
  Render(40);
  EXPECT_EQ(s->PlayedFrames(), 0u);
  s->Play();  // from the start again
  out = Render(1);
  EXPECT_EQ(out[0], ramp[0]);
}

TEST_F(Mixer, MixesStreamsTogetherResamplesAndClips) {
  plat::SoundStream* a = OpenWave(std::vector<int16_t>(100, 30000));
  plat::SoundStream* b = OpenWave(std::vector<int16_t>(100, 20000));
  plat::SoundStream* c = OpenWave(std::vector<int16_t>(200, -1000), 44100, 2);  // stereo
  a->Play();
  c->Play();
  std::vector<int16_t> out = Render(10);
  EXPECT_EQ(out[0], 29000);
  b->Play();
  out = Render(10);
  EXPECT_EQ(out[0], 32767);  // clipped, not wrapped round

  // A 22050 Hz clip plays at half speed through the 44100 Hz mixer: its clock still reads seconds.
  plat::SoundStream* slow = OpenWave(RampSamples(44100), 22050);
  slow->Play();
  Render(44100);
  EXPECT_EQ(slow->PlayedFrames(), 22050u);
  EXPECT_DOUBLE_EQ(slow->PlayedSeconds(), 1.0);
  EXPECT_NEAR(slow->Position() / (slow->BitRate() * 8.0), 1.0, 1e-9);
  EXPECT_EQ(engine.StreamCount(), 4u);
  slow->Release();
  EXPECT_EQ(engine.StreamCount(), 3u);
}

TEST_F(Mixer, PcmFeedPlaysWhatIsQueuedAndWaitsForMore) {
  EXPECT_EQ(engine.OpenPcmFeed(44100, 3), nullptr);
  EXPECT_EQ(engine.OpenPcmFeed(10, 2), nullptr);
  plat::PcmFeed* feed = engine.OpenPcmFeed(44100, 2);
  ASSERT_NE(feed, nullptr);
  std::vector<int16_t> block(200);  // 100 stereo frames: left i, right -i
  for (int i = 0; i < 100; ++i) {
    block[2 * i] = int16_t(i);
    block[2 * i + 1] = int16_t(-i);
  }
  ASSERT_TRUE(feed->Queue(block.data(), 100));
  EXPECT_EQ(feed->QueuedFrames(), 100u);
  feed->Play();
  std::vector<int16_t> out = Render(150);
  EXPECT_EQ(out[2 * 42], 42);
  EXPECT_EQ(out[2 * 42 + 1], -42);
  for (size_t f = 100; f < 150; ++f) ASSERT_EQ(out[2 * f], 0);
  EXPECT_EQ(feed->PlayedFrames(), 100u);  // ran dry: the position waits
  EXPECT_EQ(feed->State(), uint32_t(plat::StreamStatePlaying));
  feed->Queue(block.data(), 100);
  out = Render(10);
  EXPECT_EQ(out[2 * 5], 5);
  EXPECT_EQ(feed->PlayedFrames(), 110u);
  // A long feed drops what it has played without losing its place.
  std::vector<int16_t> big(2 * 200000, 7);
  feed->Queue(big.data(), 200000);
  Render(150000);
  EXPECT_EQ(feed->PlayedFrames(), 150110u);
  EXPECT_EQ(feed->QueuedFrames(), 200090u - 150000u);
  feed->Pause();
  Render(100);
  EXPECT_EQ(feed->PlayedFrames(), 150110u);
  feed->Stop();
  EXPECT_EQ(feed->PlayedFrames(), 0u);
  EXPECT_EQ(feed->QueuedFrames(), 0u);
}

// A feed faster than the mixer (176400 Hz: four source frames per output frame) that runs dry
// must wait at its last queued frame, not step past frames it has not been given yet.
TEST_F(Mixer, FastFeedRunningDryWaitsAtTheEndOfWhatWasQueued) {
  plat::PcmFeed* feed = engine.OpenPcmFeed(176400, 1);
  ASSERT_NE(feed, nullptr);
  std::vector<int16_t> first(10), second(10);
  for (int i = 0; i < 10; ++i) {
    first[size_t(i)] = int16_t(1 + i);
    second[size_t(i)] = int16_t(101 + i);
  }
  feed->Queue(first.data(), first.size());
  feed->Play();
  std::vector<int16_t> out = Render(10);
  EXPECT_EQ(out[2 * 2], 9);  // frames 0, 4 and 8 played
  EXPECT_EQ(feed->PlayedFrames(), 10u);
  EXPECT_EQ(feed->QueuedFrames(), 0u);
  feed->Queue(second.data(), second.size());
  out = Render(1);
  EXPECT_EQ(out[0], 101);  // the next queued frame, none skipped
  EXPECT_EQ(feed->PlayedFrames(), 14u);

  // Running dry past the block the feed drops must leave it playing what comes next.
  std::vector<int16_t> big(70000, 5);
  feed->Queue(big.data(), big.size());
  Render(20000);
  EXPECT_EQ(feed->PlayedFrames(), 70020u);
  const int16_t last[1] = {555};
  feed->Queue(last, 1);
  out = Render(1);
  EXPECT_EQ(out[0], 555);
  EXPECT_EQ(feed->PlayedFrames(), 70021u);  // one frame there, one frame played
}

TEST_F(Mixer, RefusesWhatItCannotOpenWithCodeAndText) {
  plat::SoundEngine fresh;
  plat::StreamDescriptor d;
  d.path = "nothing.wav";
  plat::SoundStream* s = nullptr;
  EXPECT_EQ(fresh.GetSoundClass(plat::SoundClassWave, &d, &s), plat::AudioErrNotReady);
  EXPECT_EQ(fresh.InstallSoftwareMixer(), plat::AudioErrNotReady);
  EXPECT_EQ(fresh.GetLastError().code, plat::AudioErrNotReady);

  std::string missing = dir + "/missing.wav";
  d.path = missing.c_str();
  EXPECT_EQ(engine.GetSoundClass(plat::SoundClassWave, &d, &s), plat::AudioErrOpenFile);
  EXPECT_NE(std::string(engine.GetLastErrorString()).find(missing), std::string::npos);

  std::string bad = dir + "/bad.wav";
  testsupport::WriteFileBytes(bad, {'R', 'I', 'F', 'F', 1, 0, 0, 0, 'W', 'A', 'V', 'E'});
  d.path = bad.c_str();
  EXPECT_EQ(engine.GetSoundClass(plat::SoundClassWave, &d, &s), plat::AudioErrBadFormat);
  EXPECT_EQ(engine.GetLastError().code, plat::AudioErrBadFormat);
  EXPECT_EQ(engine.GetSoundClass(plat::SoundClassMpegStream, &d, &s), plat::AudioErrBadFormat);
  EXPECT_EQ(engine.GetSoundClass(9, &d, &s), plat::AudioErrUnknownClass);
  EXPECT_EQ(engine.GetSoundClass(plat::SoundClassWave, nullptr, &s), plat::AudioErrArgument);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(engine.StreamCount(), 0u);
}

// A clip written by a streaming recorder keeps 0xFFFFFFFF in its RIFF and data sizes: it opens,
// and plays the samples the file holds, then ends.
TEST_F(Mixer, AStreamedWaveWithUnsetSizesPlaysWhatTheFileHolds) {
  const std::vector<int16_t> ramp = RampSamples(60);
  std::vector<uint8_t> bytes = testsupport::MakeWave16(44100, 1, ramp);
  for (size_t at : {size_t(4), size_t(40)})
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = 0xFF;
  const std::string path = dir + "/streamed.wav";
  ASSERT_TRUE(testsupport::WriteFileBytes(path, bytes));
  plat::StreamDescriptor d;
  d.path = path.c_str();
  plat::SoundStream* s = nullptr;
  ASSERT_EQ(engine.GetSoundClass(plat::SoundClassWave, &d, &s), plat::AudioOk) << engine.GetLastErrorString();
  s->Play();
  std::vector<int16_t> out = Render(80);
  for (size_t f = 0; f < 80; ++f) ASSERT_EQ(out[2 * f], f < 60 ? ramp[f] : 0) << "frame " << f;
  EXPECT_EQ(s->PlayedFrames(), 60u);
  EXPECT_NE(s->State(), uint32_t(plat::StreamStatePlaying));
}

TEST_F(Mixer, DecodesMpegAudioAndClocksItByItsBitRate) {
  testsupport::MpegFixture tone = testsupport::MakeMpegTone(1.5);
  ASSERT_FALSE(tone.bytes.empty()) << "no MPEG audio encoder in FFmpeg";
  plat::MpegAudio audio;
  std::string error;
  ASSERT_TRUE(plat::DecodeMpegAudio(tone.bytes.data(), tone.bytes.size(), &audio, &error)) << error;
  EXPECT_EQ(audio.sampleRate, 44100);
  EXPECT_EQ(audio.channels, 1);
  EXPECT_EQ(audio.bitRate, uint32_t(tone.bitRate)) << tone.encoder;
  const double seconds = double(audio.samples.size()) / audio.sampleRate;
  EXPECT_GT(seconds, 1.4);
  EXPECT_LT(seconds, 1.7);
  int peak = 0;
  for (int16_t v : audio.samples) peak = std::max(peak, std::abs(int(v)));
  EXPECT_GT(peak, 8000);  // the tone came through, not silence

  // Garbage, an empty file and a cut-off first frame are refused.
  const std::vector<uint8_t> garbage(4000, 0x5A);
  EXPECT_FALSE(plat::DecodeMpegAudio(garbage.data(), garbage.size(), &audio, &error));
  EXPECT_FALSE(plat::DecodeMpegAudio(nullptr, 0, &audio, &error));
  EXPECT_FALSE(plat::DecodeMpegAudio(tone.bytes.data(), 3, &audio, &error));

  std::string path = dir + "/song.kfa";
  ASSERT_TRUE(testsupport::WriteFileBytes(path, tone.bytes));
  plat::StreamDescriptor d;
  d.path = path.c_str();
  d.flags = 7;
  plat::SoundStream* s = nullptr;
  ASSERT_EQ(engine.GetSoundClass(plat::SoundClassMpegStream, &d, &s), plat::AudioOk) << engine.GetLastErrorString();
  EXPECT_TRUE(s->Looping());
  EXPECT_EQ(s->BitRate(), uint32_t(tone.bitRate / 8));
  s->Play();
  Render(44100);
  EXPECT_NEAR(s->Position() / (s->BitRate() * 8.0), 1.0, 1e-4);
}

TEST(AudioDevice, PlaysOnSdlsDummyDriverAndFallsBackToIt) {
  struct Case {
    const char* driver;
    bool saysFallback;
  };
  // A driver that does not exist stands for a machine without a sound device.
  const Case cases[] = {{"dummy", false}, {"no-such-driver", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    plat::CaptureDebugOutput(true);
    plat::ClearCapturedDebugLines();
    {
      plat::SoundEngine engine;
      ASSERT_EQ(engine.Init(plat::AudioDeviceDefault, 22000, 0), plat::AudioOk);
      ASSERT_EQ(engine.InstallSoftwareMixer(), plat::AudioOk);
      EXPECT_TRUE(engine.HasDevice());
      plat::PcmFeed* feed = engine.OpenPcmFeed(44100, 1);
      std::vector<int16_t> second(44100, 100);
      feed->Queue(second.data(), second.size());
      feed->Play();
      // The device's own thread moves the position; wait for it, with a generous bound.
      for (int i = 0; i < 500 && feed->PlayedFrames() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      EXPECT_GT(feed->PlayedFrames(), 0u);
    }
    std::vector<std::string> lines = plat::CapturedDebugLines();
    plat::CaptureDebugOutput(false);
    size_t said = 0;
    for (const std::string& line : lines)
      if (line.find("no sound device") != std::string::npos) ++said;
    EXPECT_EQ(said, c.saysFallback ? 1u : 0u);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace

namespace {

// Without any device the streams follow the game clock, so clips still end and the music
// clock still runs.
TEST(AudioClockMixer, StreamsAdvanceWithTheGameClock) {
  plat::UseTestClock(true);
  plat::SetTestClock(10.0);
  const std::string dir = testsupport::FreshTempDir("clock_mixer");
  const std::string path = dir + "/clip.wav";
  ASSERT_TRUE(testsupport::WriteFileBytes(path, testsupport::MakeWave16(44100, 1, RampSamples(4410))));
  {
    plat::SoundEngine engine;
    ASSERT_EQ(engine.Init(plat::AudioDeviceClock, 22000, 0), plat::AudioOk);
    ASSERT_EQ(engine.InstallSoftwareMixer(), plat::AudioOk);
    EXPECT_FALSE(engine.HasDevice());
    plat::StreamDescriptor d;
    d.path = path.c_str();
    plat::SoundStream* s = nullptr;
    ASSERT_EQ(engine.GetSoundClass(plat::SoundClassWave, &d, &s), plat::AudioOk);
    plat::AdvanceTestClock(1.0);  // time before the play does not count
    s->Play();
    EXPECT_EQ(s->PlayedFrames(), 0u);
    plat::AdvanceTestClock(0.05);
    EXPECT_EQ(s->PlayedFrames(), 2205u);
    s->Pause();
    plat::AdvanceTestClock(1.0);
    EXPECT_EQ(s->PlayedFrames(), 2205u);
    s->Play();
    plat::AdvanceTestClock(0.1);
    EXPECT_EQ(s->State(), uint32_t(plat::StreamStateEnded));
    plat::SetTestClock(0.0);  // a clock set back moves nothing
    EXPECT_EQ(s->PlayedFrames(), 4410u);
  }
  plat::UseTestClock(false);
}

}  // namespace
