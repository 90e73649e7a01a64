// The main loop pass by pass on the test clock, the state change, and the machine tier.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "gameplay/voice_feedback.h"
#include "tests/support/mpeg_audio_files.h"
#include "tests/support/paths.h"
#include "tests/support/silent_sound.h"
#include "tests/support/wave_files.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/msgbox.h"
#include "render/object_factory.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "shell/app.h"
#include "shell/game_state.h"
#include "shell/input.h"

namespace {

// What the stand-in screens saw.
struct FrameSeen {
  int state;
  float dt;
};
std::vector<FrameSeen> framesSeen;
struct EnterSeen {
  int state;
  int previous;
  float stateTime;
  uint16_t leftButton;
  int current;
  int lastNonLoad;
  bool oldSceneLeft;  // an object of the screen that was left still existed
};
constexpr int kOldSceneObject = 5;
std::vector<EnterSeen> entersSeen;
bool frameConsumesEsc = false;
bool enterPollsAPress = false;

template <int S>
void RecordFrame(float dt) {
  framesSeen.push_back({S, dt});
  if (frameConsumesEsc) KeyPressed(DIK_ESCAPE);
}
template <int S>
void RecordEnter() {
  entersSeen.push_back(
      {S, PreviousState, StateTime, MouseButtons[0], CurrentState, LastNonLoadState, GetObject(kOldSceneObject) != nullptr});
  if (enterPollsAPress) {
    plat::InjectMouseButton(0, true);
    PollMouse();
  }
}

template <int... S>
constexpr std::array<FrameHandler, sizeof...(S)> MakeFrames(std::integer_sequence<int, S...>) {
  return {RecordFrame<S>...};
}
template <int... S>
constexpr std::array<EnterHandler, sizeof...(S)> MakeEnters(std::integer_sequence<int, S...>) {
  return {RecordEnter<S>...};
}
const auto kFrames = MakeFrames(std::make_integer_sequence<int, GameStateCount>{});
const auto kEnters = MakeEnters(std::make_integer_sequence<int, GameStateCount>{});

class MainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::UseTestClock(true);
    plat::SetTestClock(100.0);
    plat::CaptureMessageBoxes(true);
    plat::CaptureDebugOutput(true);
    ASSERT_TRUE(InitDirectInput());
    plat::ResetInjectedInput();
    for (uint16_t& key : KeyState) key = InputUp;
    UseStateHandlersForTest(kEnters.data(), kFrames.data());
    framesSeen.clear();
    entersSeen.clear();
    frameConsumesEsc = false;
    enterPollsAPress = false;
    QuitFlag = 0;
    PauseMenuState = PauseNone;
    CurrentState = StateTitle;
    LastFrameTime = 100.0;
  }
  void TearDown() override {
    UseStateHandlersForTest(nullptr, nullptr);
    plat::ResetInjectedInput();
  }

  // Holds Esc down, lets one frame poll it, and lets go again.
  void PressEscAndDrawOneFrame() {
    plat::InjectKey(DIK_ESCAPE, true);
    plat::AdvanceTestClock(0.01);
    ASSERT_TRUE(MainLoopPass());
    plat::InjectKey(DIK_ESCAPE, false);
  }
};

TEST_F(MainLoopTest, FrameTimeIsClampedAndZeroWhilePaused) {
  struct Case {
    double last;      // LastFrameTime
    double now;       // the clock at the pass
    int32_t pause;
    float dt;         // handed to the frame
    float raw;        // RawFrameTime
  };
  const Case cases[] = {
      {100.0, 100.016, PauseNone, 0.016f, 0.016f},
      {100.0, 100.4, PauseNone, 0.15f, 0.4f},            // a slow frame advances the game by 0.15 s
      {100.0, 100.15, PauseNone, 0.15f, 0.15f},
      {100.0, 100.05, PauseMenu, 0.0f, 0.05f},           // paused: no game time, real time kept
      {100.0, 100.4, PauseOptions, 0.0f, 0.4f},
      {1.0e6, 1.0e6 + 0.016, PauseNone, 0.016f, 0.016f},  // eleven days up: no precision lost
      {4294967.296, 4294967.312, PauseNone, 0.016f, 0.016f},  // past 2^32 ms: no wrap
      {200.0, 199.0, PauseNone, 0.0f, 0.0f},             // never a negative step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "last " << c.last << " now " << c.now << " pause " << c.pause);
    framesSeen.clear();
    LastFrameTime = c.last;
    plat::SetTestClock(c.now);
    PauseMenuState = c.pause;
    const uint32_t swaps = SwapCount;
    ASSERT_TRUE(MainLoopPass());
    ASSERT_EQ(framesSeen.size(), 1u);
    EXPECT_NEAR(framesSeen[0].dt, c.dt, 1e-5);
    EXPECT_NEAR(RawFrameTime, c.raw, 1e-5);
    EXPECT_EQ(LastFrameTime, c.now);
    EXPECT_EQ(SwapCount, swaps + 1);
  }
}

// Paced, the loop sleeps on the monotonic clock so frames start 1/60 s apart, however little
// each costs; the frame time handed on is still the time between frames, clamped as ever.
TEST_F(MainLoopTest, PacedFramesStartAtMostSixtyTimesASecond) {
  SetFramePacing(true);
  plat::SetTestClock(200.0);
  LastFrameTime = 200.0;
  for (int i = 0; i < 121; ++i) {
    ASSERT_TRUE(MainLoopPass());
    plat::AdvanceTestClock(0.002);  // a cheap frame
  }
  EXPECT_NEAR(LastFrameTime - 200.0, 2.0, 1e-9);  // 120 slots after the first frame
  EXPECT_NEAR(framesSeen.back().dt, 1.0f / 60.0f, 1e-5);
  EXPECT_NEAR(RawFrameTime, 1.0f / 60.0f, 1e-5);
  // A pass that draws no frame does not wait.
  const double before = plat::NowSeconds();
  plat::InjectWindowEvent(plat::WindowEvent{});
  EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(plat::NowSeconds(), before);
  // A slow frame is not made up for, and is clamped as before.
  plat::AdvanceTestClock(0.4);
  ASSERT_TRUE(MainLoopPass());
  EXPECT_NEAR(framesSeen.back().dt, 0.15f, 1e-6);
  EXPECT_NEAR(RawFrameTime, 0.402f, 1e-4);
  SetFramePacing(false);
  EXPECT_FALSE(FramePacing());
}

TEST_F(MainLoopTest, UnconsumedEscSkipsAFrameAndPausesOnlyTheDanceStates) {
  for (int state = 0; state < GameStateCount; ++state) {
    SCOPED_TRACE(state);
    CurrentState = state;
    PauseMenuState = PauseNone;
    PressEscAndDrawOneFrame();
    framesSeen.clear();
    EXPECT_FALSE(MainLoopPass());
    EXPECT_TRUE(framesSeen.empty());
    const bool dance = state == StateDance || state == StateFreePlay;
    EXPECT_EQ(PauseMenuState, dance ? PauseMenu : PauseNone);
    // The press was taken: the next pass draws again.
    EXPECT_TRUE(MainLoopPass());
    EXPECT_EQ(framesSeen.size(), 1u);
  }
}

TEST_F(MainLoopTest, EscWithThePauseOpenOnlySkipsAFrame) {
  CurrentState = StateDance;
  PauseMenuState = PauseHelp;
  PressEscAndDrawOneFrame();
  framesSeen.clear();
  EXPECT_FALSE(MainLoopPass());
  EXPECT_TRUE(framesSeen.empty());
  EXPECT_EQ(PauseMenuState, PauseHelp);
}

// The Esc pause on real sounds over the silent mixer: the crowd loop goes, the song and the one
// dance voice clip that is playing pause, and nothing of that happens outside the dance states.
class EscPauseSound : public MainLoopTest {
 protected:
  void SetUp() override {
    MainLoopTest::SetUp();
    ASSERT_TRUE(folder_.Enter(""));
    const std::string dir = folder_.Path();
    const std::vector<uint8_t> song = testsupport::MakeMpegTone(2.0).bytes;
    ASSERT_FALSE(song.empty()) << "no MPEG audio encoder in FFmpeg";
    ASSERT_TRUE(testsupport::WriteFileBytes(dir + "/data/audio/music/song.kfa", song));
    const std::vector<uint8_t> clip = testsupport::MakeWave16(44100, 1, testsupport::RampSamples(44100));
    for (const char* name : {"cheer", "voice"})
      ASSERT_TRUE(testsupport::WriteFileBytes(dir + "/media/data/audio/" + name + ".wav", clip));
    ASSERT_TRUE(testsupport::UseMediaRootSettings(dir + "/tanzora.cfg", dir + "/media/"));
    ASSERT_NO_FATAL_FAILURE(testsupport::StartSilentSound());
  }
  void TearDown() override {
    for (int32_t* clip : Clips()) *clip = -1;
    LastPraise = LastCriticism = -1;
    testsupport::StopSilentSound();
    ASSERT_TRUE(folder_.Leave());
    MainLoopTest::TearDown();
  }
  static std::vector<int32_t*> Clips() {
    return {&CriticismClips[3], &PraiseClips[5], &OutroClip, &LevelUpClip, &LevelDownClip};
  }
  testsupport::TestFolder folder_;
};

TEST_F(EscPauseSound, TheCrowdGoesAndTheSongAndThePlayingVoiceClipPause) {
  for (int state : {StateDance, StateFreePlay, StateHub}) {
    for (size_t playing = 0; playing < Clips().size(); ++playing) {
      SCOPED_TRACE(testing::Message() << "state " << state << ", clip " << playing);
      LastCriticism = 3;
      LastPraise = 5;
      for (int32_t* clip : Clips()) *clip = LoadSound(0, "data//audio//voice.wav");
      const int32_t voice = *Clips()[playing];
      PlaySound(voice, ChannelDanceVoice, 0);
      PlayTrack("song.kfa");
      CheerFadeIn = 0;
      PlayCheer();
      const int cheer = CheerSoundId;
      ASSERT_TRUE(IsSoundPlaying(voice));
      ASSERT_TRUE(IsSoundPlaying(TrackSoundId));
      ASSERT_NE(FindSound(cheer), nullptr);

      CurrentState = state;
      PauseMenuState = PauseNone;
      // The sound device's own arrival is a window message of its own: it goes first.
      plat::WindowEvent event;
      while (plat::PollWindowEvent(&event)) {
      }
      PressEscAndDrawOneFrame();
      EXPECT_FALSE(MainLoopPass());
      const bool dance = state != StateHub;
      EXPECT_EQ(FindSound(cheer) == nullptr, dance) << "the crowd loop";
      EXPECT_EQ(IsSoundPaused(TrackSoundId), dance) << "the song";
      EXPECT_EQ(IsSoundPaused(voice), dance) << "the playing voice clip";
      for (int32_t* clip : Clips()) {
        if (*clip == voice) continue;
        EXPECT_FALSE(IsSoundPaused(*clip)) << "a clip that was not playing stays as it was";
      }
      EXPECT_TRUE(MainLoopPass());  // the next frame sees Esc let go
      KillAllSounds();
      ResetMusicTrackForTests();
      CheerSoundId = -1;
    }
  }
}

TEST_F(MainLoopTest, EscTakenByTheScreenNeverReachesTheLoop) {
  CurrentState = StateFreePlay;
  frameConsumesEsc = true;
  PressEscAndDrawOneFrame();
  EXPECT_TRUE(MainLoopPass());
  EXPECT_EQ(PauseMenuState, PauseNone);
}

TEST_F(MainLoopTest, AWindowEventTakesThePassBeforeEsc) {
  CurrentState = StateDance;
  PressEscAndDrawOneFrame();
  framesSeen.clear();
  const uint32_t swaps = SwapCount;

  plat::WindowEvent other;
  other.kind = plat::WindowEventKind::Other;
  plat::WindowEvent resize;
  resize.kind = plat::WindowEventKind::Resize;
  resize.width = 640;
  resize.height = 480;
  plat::InjectWindowEvent(other);
  plat::InjectWindowEvent(resize);
  EXPECT_FALSE(MainLoopPass());
  EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(PauseMenuState, PauseNone);  // Esc still waits behind the messages
  EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(PauseMenuState, PauseMenu);
  EXPECT_TRUE(framesSeen.empty());
  EXPECT_EQ(SwapCount, swaps);
  EXPECT_EQ(QuitFlag, 0);
}

TEST_F(MainLoopTest, ClosingTheWindowEndsTheLoopWithoutAFrame) {
  plat::WindowEvent close;
  close.kind = plat::WindowEventKind::Close;
  plat::InjectWindowEvent(close);
  EXPECT_FALSE(MainLoopPass());
  EXPECT_EQ(QuitFlag, 1);
  EXPECT_TRUE(framesSeen.empty());
}

TEST_F(MainLoopTest, StateChangesRememberWhereThePlayerCameFrom) {
  CurrentState = StateHub;
  ObjectDescriptor sprite = {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, 0.0f, SpriteScreen, 0.0f, nullptr};
  ASSERT_NE(CreateSceneObject(sprite, kOldSceneObject), nullptr);
  SetGameState(StateLoadScreen);
  SetGameState(StateSaveGame);
  EXPECT_EQ(CurrentState, StateSaveGame);
  EXPECT_EQ(PreviousState, StateLoadScreen);
  EXPECT_EQ(LastNonLoadState, StateHub);  // the load screen is skipped over

  StateTime = 7.5f;
  SetGameState(StateSaveGame);  // the same state again is entered afresh
  EXPECT_EQ(PreviousState, StateSaveGame);
  EXPECT_EQ(LastNonLoadState, StateSaveGame);
  EXPECT_EQ(StateTime, 0.0f);

  ASSERT_EQ(entersSeen.size(), 3u);
  EXPECT_EQ(entersSeen[0].state, StateLoadScreen);
  EXPECT_EQ(entersSeen[0].previous, StateHub);
  // The record is up to date and the old screen is gone before the new one is built.
  EXPECT_EQ(entersSeen[0].current, StateLoadScreen);
  EXPECT_EQ(entersSeen[0].lastNonLoad, StateHub);
  EXPECT_FALSE(entersSeen[0].oldSceneLeft);
  EXPECT_EQ(entersSeen[2].state, StateSaveGame);
  EXPECT_EQ(entersSeen[2].stateTime, 0.0f);  // reset before the screen is built
}

TEST_F(MainLoopTest, EveryStateChangeWritesOneLineWithTheStateNameAndNumber) {
  plat::CaptureDebugOutput(true);
  plat::ClearCapturedDebugLines();
  SetGameState(StateQuiz);
  SetGameState(StateResetConfirm);
  SetGameState(GameStateCount);  // no such state: nothing changes, nothing is said
  const std::vector<std::string> lines = plat::CapturedDebugLines();
  plat::CaptureDebugOutput(false);
  std::vector<std::string> changes;
  for (const std::string& line : lines) {
    if (line.rfind("SetGameState -- ", 0) == 0) changes.push_back(line);
  }
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0], "SetGameState -- StateQuiz (10)");
  EXPECT_EQ(changes[1], "SetGameState -- StateResetConfirm (28)");
}

TEST_F(MainLoopTest, TheClickThatChangedTheStateIsNotSeenByTheNewScreen) {
  plat::InjectMouseButton(0, true);
  PollMouse();
  PollMouse();
  ASSERT_TRUE(MouseButtonHeld(0));

  enterPollsAPress = true;  // even a screen that polls the mouse while it is built
  SetGameState(StateHub);
  ASSERT_EQ(entersSeen.size(), 1u);
  EXPECT_EQ(entersSeen[0].leftButton, InputReleased);
  EXPECT_EQ(MouseButtons[0], InputReleased);

  // Still held down: nothing new until it goes up and down again.
  PollMouse();
  EXPECT_FALSE(MouseButtonPressed(0));
  EXPECT_FALSE(MouseButtonHeld(0));
  plat::InjectMouseButton(0, false);
  plat::InjectMouseButton(0, true);
  PollMouse();
  EXPECT_TRUE(MouseButtonPressed(0));
}

TEST_F(MainLoopTest, TheCursorHangsFromTheMouse) {
  ObjectDescriptor cursor = {0, KindSprite, 0, nullptr, nullptr, 0.0f, 0.0f, 1.0f, SpriteScreen, 0.0f, nullptr};
  ASSERT_NE(CreateSceneObject(cursor, 2), nullptr);
  ASSERT_NE(CreateSceneObject(cursor, 6), nullptr);
  MouseX = 123;
  MouseY = 456;
  UpdateCursor();
  const auto* placed = static_cast<PlacedObject*>(GetObject(2));
  EXPECT_EQ(placed->position.x, 123.0f);
  EXPECT_EQ(placed->position.y, 424.0f);  // the top of a 32-pixel picture at the mouse
  EXPECT_EQ(placed->position.z, 1.0f);    // its layer is kept
  EXPECT_EQ(static_cast<PlacedObject*>(GetObject(6))->position.x, 0.0f);
  UpdateCursorObject(6);
  EXPECT_EQ(static_cast<PlacedObject*>(GetObject(6))->position.x, 123.0f);
  UpdateCursorObject(7);  // no such object: nothing happens
  EXPECT_EQ(GetObject(7), nullptr);
  ClearScene();
}

TEST(MachineTier, BoundariesOfTheTiers) {
  const struct {
    int32_t mhz;
    uint32_t tier;
  } cases[] = {{-1, TierSlow}, {0, TierSlow}, {550, TierSlow}, {551, TierMedium},
               {900, TierMedium}, {901, TierFast}, {3000, TierFast}};
  for (const auto& c : cases) EXPECT_EQ(TierForMHz(c.mhz), c.tier) << c.mhz;
}

TEST(MachineTier, MeasuredOverOneSecondOfTheCounter) {
  plat::UseTestClock(true);
  plat::SetTestClock(5.0);
  plat::SetTestCounterHz(750.4e6);
  EXPECT_EQ(DetectMachineTier(), 750u);
  EXPECT_EQ(MachineTier, TierMedium);
  EXPECT_NEAR(plat::NowSeconds(), 6.0, 1e-9);
  plat::SetTestCounterHz(1e9);
}

// The seed comes from the machine's uptime, not from the program's own clock, which reads about
// the same at every start.
TEST(StartUp, TheRandomSeedDiffersBetweenRuns) {
  plat::UseTestClock(true);
  plat::SetTestClock(1.15);  // where the program clock stands after the speed probe
  double uptime = 0.0;
  FILE* file = std::fopen("/proc/uptime", "r");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fscanf(file, "%lf", &uptime), 1);
  std::fclose(file);
  const uint32_t seed = StartupRandomSeed();
  plat::UseTestClock(false);
  EXPECT_NEAR(static_cast<double>(seed), std::fmod(uptime * 1000.0, 4294967296.0), 2000.0);  // wraps as the ms counter does
  plat::SleepMs(5);
  EXPECT_NE(StartupRandomSeed(), seed);
}

TEST(StartUp, WithoutADisplayThePlayerIsToldWhyAndTheGameStops) {
  EXPECT_EXIT(
      {
        setenv("TANZORA_CAPTURE_BOXES", "1", 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        std::exit(WinMain(0, nullptr));
      },
      ::testing::ExitedWithCode(1),
      // The caption stays; the text says what is missing here.
      "\\[DirectX 8\\.0a not Found\\] Tanzora cannot start: [^\n]*DISPLAY is not set[^\n]*\\. \\(Error #-1\\)");
}

}  // namespace
