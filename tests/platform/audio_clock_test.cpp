// The positions heard through a device: the mixer driven by a scripted device whose callbacks
// come at known times on the test clock, read every 0.1 ms against what the device has played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "tests/support/paths.h"
#include "tests/support/wave_files.h"

namespace {

constexpr int kRate = 44100;
constexpr double kBlock = double(plat::DeviceBufferFrames) / kRate;  // seconds of one callback
constexpr double kStart = 50.0;                                       // the device's first callback

// A device that plays its buffers back to back from kStart on: callback k comes at
// kStart + k * kBlock + jitter(k) and its block is heard one block later.
class ScriptedDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::UseTestClock(true);
    plat::CaptureDebugOutput(true);
    plat::ClearCapturedDebugLines();
    const std::string dir = testsupport::FreshTempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    path = dir + "/song.wav";
    // Twenty seconds of a 44100 Hz song, so source frames and device frames are alike.
    ASSERT_TRUE(testsupport::WriteFileBytes(
        path, testsupport::MakeWave16(kRate, 1, std::vector<int16_t>(size_t(kRate) * 20, 1000))));
    OpenDevice();
  }
  // A fresh device whose first callback comes at kStart, with the song loaded.
  void OpenDevice() {
    plat::SetTestClock(kStart);
    nextBlock = 0;
    engine = std::make_unique<plat::SoundEngine>();
    ASSERT_EQ(engine->Init(plat::AudioDeviceScripted, 22000, 0), plat::AudioOk);
    ASSERT_EQ(engine->InstallSoftwareMixer(), plat::AudioOk);
    plat::StreamDescriptor d;
    d.path = path.c_str();
    ASSERT_EQ(engine->GetSoundClass(plat::SoundClassWave, &d, &song), plat::AudioOk);
  }
  void TearDown() override {
    plat::CaptureDebugOutput(false);
    plat::UseTestClock(false);
  }

  // Runs the device and reads the song every 0.1 ms from `from` to `to`, with the callbacks
  // of blocks first..last at their scripted times.
  template <typename Read>
  void Run(double from, double to, double (*jitter)(int), Read read) {
    std::vector<int16_t> out(plat::DeviceBufferFrames * 2);
    for (double t = from; t < to; t += 0.0001) {
      while (kStart + nextBlock * kBlock + jitter(nextBlock) <= t) {
        plat::SetTestClock(kStart + nextBlock * kBlock + jitter(nextBlock));
        engine->Render(out.data(), plat::DeviceBufferFrames);
        ++nextBlock;
      }
      plat::SetTestClock(t);
      read(t);
    }
  }

  std::string path;
  std::unique_ptr<plat::SoundEngine> engine;
  plat::SoundStream* song = nullptr;
  int nextBlock = 0;
};

double NoJitter(int) { return 0.0; }
// Up to 2 ms early or late, the same every run.
double Jitter(int k) { return 0.002 * std::sin(k * 12.9898) * std::cos(k * 4.1414); }

TEST_F(ScriptedDevice, SaysItsBufferAndLatencyOnce) {
  EXPECT_EQ(engine->BufferFrames(), 512u);
  EXPECT_NEAR(engine->OutputLatency(), 512.0 / 44100.0, 1e-12);
  int said = 0;
  for (const std::string& line : plat::CapturedDebugLines())
    if (line.find("device buffer 512 frames at 44100 Hz (11.6 ms), output latency 11.6 ms") != std::string::npos) ++said;
  EXPECT_EQ(said, 1);
}

// The position is within 1 ms of what the device has played less its latency, at every read;
// it never goes back and moves in steps of at most 1 ms; with callbacks early or late by up to
// 2 ms it settles within half a second and stays on course.
TEST_F(ScriptedDevice, PositionIsWhatIsHeardToTheMillisecond) {
  struct Case {
    const char* what;
    double (*jitter)(int);
    double settle;  // seconds after the start before the error is checked
  };
  const Case cases[] = {{"callbacks on time", NoJitter, 0.0}, {"callbacks up to 2 ms off", Jitter, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenDevice();
    // Started between two callbacks: the first block to mix it is block 3.
    Run(kStart, kStart + 0.03, c.jitter, [](double) {});
    const int firstBlock = nextBlock;
    song->Play();
    double last = 0.0, worstStep = 0.0, worstError = 0.0;
    Run(kStart + 0.03, kStart + 3.0, c.jitter, [&](double t) {
      const double heard = song->PlayedSeconds();
      const double truth = std::max(0.0, (t - kStart) - (firstBlock + 1) * kBlock);
      ASSERT_GE(heard, last) << "at " << t;
      worstStep = std::max(worstStep, heard - last);
      if (t - kStart > c.settle) worstError = std::max(worstError, std::fabs(heard - truth));
      last = heard;
    });
    EXPECT_LE(worstStep, 0.001);
    EXPECT_LE(worstError, 0.001);
    EXPECT_GT(last, 2.9);
    // The library's position unit says the same.
    EXPECT_NEAR(song->Position() / (song->BitRate() * 8.0), song->PlayedSeconds(), 1e-4);
  }
}

TEST_F(ScriptedDevice, FreezesOnPauseGoesOnSmoothlyAndReadsZeroAfterStop) {
  song->Play();
  double last = 0.0, worstStep = 0.0;
  auto follow = [&](double) {
    const double heard = song->PlayedSeconds();
    ASSERT_GE(heard, last);
    worstStep = std::max(worstStep, heard - last);
    last = heard;
  };
  Run(kStart, kStart + 1.0037, NoJitter, follow);
  song->Pause();
  const double frozen = song->PlayedSeconds();
  EXPECT_NEAR(frozen, 1.0037 - kBlock, kBlock + 0.001);  // what was mixed less the latency
  Run(kStart + 1.0037, kStart + 2.5, NoJitter, [&](double) { ASSERT_EQ(song->PlayedSeconds(), frozen); });
  last = frozen;
  song->Play();
  Run(kStart + 2.5, kStart + 3.5, NoJitter, follow);
  EXPECT_LE(worstStep, 0.001);  // no jump at the pause's end either
  EXPECT_NEAR(last, frozen + 1.0 - kBlock, 2 * kBlock);
  song->Stop();
  EXPECT_EQ(song->PlayedSeconds(), 0.0);
  EXPECT_EQ(song->Position(), 0u);
  Run(kStart + 3.5, kStart + 3.6, NoJitter, [&](double) { ASSERT_EQ(song->PlayedSeconds(), 0.0); });
}

}  // namespace
