/*
 * Sets up a complete dance for the tests and drives it frame by frame through the game's own state
 * handler, sound update and scene update. Start builds the session and Close takes it down; in
 * between, the dance runs on the game's global state, which the functions here write directly.
 * Keys and clicks go straight into the input arrays for one frame instead of being polled. In a
 * silent session the test clock and the mixer move only as frames are run, so both advance by the
 * same scripted time.
 */
#include "tests/support/dance_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>

#include "audio/sound_layer.h"
#include "audio/sound_manager.h"
#include "frontend/progress.h"
#include "gameplay/dance.h"
#include "platform/clock.h"
#include "platform/memory.h"
#include "render/dancer_packs.h"
#include "render/font.h"
#include "render/scene.h"
#include "render/scene_objects.h"
#include "shell/game_state.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "shell/random.h"
#include "tests/support/dance_harness.h"
#include "tests/support/gl_test.h"
#include "tests/support/paths.h"
#include "tests/support/silent_sound.h"
#include "tests/support/soak_loop.h"

namespace dancesession {

namespace {

constexpr int MixRate = 44100;
constexpr float PerfectTolerance = 2.0f;  // px: a hit this close to the line is the best there is
// Samples due but not yet mixed; after each PlaySoundFor this is a fraction below one.
double MixOwed = 0.0;
std::string StartFolder;

// The intro wait draws its frames without the main loop: the sound plays and the clock moves
// one frame (of 60 a second) for each.
void IntroWaitFrame() {
  plat::AdvanceTestClock(1.0 / 60.0);
  PlaySoundFor(1.0 / 60.0);
}

// Takes the place of the next input poll. Pressed goes straight to up without passing through
// held, so the same key can be a fresh press in the very next frame.
void Release() {
  for (uint16_t& k : KeyState)
    if (k == InputPressed || k == InputHeld) k = InputUp;
  if (MouseButtons[0] == InputPressed) MouseButtons[0] = InputUp;
}

}  // namespace

std::string DataRoot() { return testsupport::BinaryDir() + "/test-data"; }

bool Start(bool silent, std::string* why) {
  plat::GiveLargeBlocksBack();  // as the game's start-up does
  char here[4096];
  // The comma expression stores the reason in why and then returns false. The folder is read
  // before chdir, because Close needs it to go back.
  if (!getcwd(here, sizeof here)) return *why = "no working folder", false;
  StartFolder = here;
  if (chdir(DataRoot().c_str()) != 0) return *why = "no placeholder data at " + DataRoot(), false;
  if (!testsupport::OpenGameTestWindow("dance")) return *why = "no window with an OpenGL context", false;
  static bool fontBuilt = false;  // the font lives for the whole program, as in the game
  if (!fontBuilt) BuildFont();
  fontBuilt = true;
  if (silent) {
    testsupport::StartSilentSound();
  } else {
    ResetSoundManagerForTests();
    if (!InitSoundSystem()) return *why = "no sound system", false;
  }
  const std::string settings = testsupport::FreshTempDir("dance_session") + "/tanzora.cfg";
  if (!testsupport::UseMediaRootSettings(settings, DataRoot() + "/media/")) return *why = "no settings file", false;
  // Only the silent session steps its own time. On the real clock the intro wait gets no hook, as
  // the hook would mix sound by hand.
  if (silent) {
    plat::UseTestClock(true);
    plat::SetTestClock(0.0);
    SetIntroWaitFrameHook(IntroWaitFrame);
  }
  MixOwed = 0.0;
  for (uint16_t& k : KeyState) k = InputUp;
  MouseButtons[0] = MouseButtons[1] = InputUp;
  PauseMenuState = PauseNone;
  ReplayFlag = 0;
  QuitFlag = 0;
  return true;
}

void Open() {
  TESTSUPPORT_NEED_DISPLAY();
  std::string why;
  ASSERT_TRUE(Start(true, &why)) << why;
}

void Close() {
  SetIntroWaitFrameHook(nullptr);
  SetGameState(StateLoading);
  PauseMenuState = PauseNone;
  ReplayFlag = 0;
  // What the game lets go of at exit: the scene with its textures and both dancer models. The
  // next session loads its dancers afresh.
  ClearScene();
  ReleaseDancerModels();
  LoadedLeadCharacter = LoadedBackupCharacter = -1;
  testsupport::StopSilentSound();
  plat::UseTestClock(false);
  if (!StartFolder.empty()) {
    EXPECT_EQ(chdir(StartFolder.c_str()), 0);
  }
}

void StartDance(int mode, bool replay) {
  // The dancer chooser (or a loaded game) has loaded the player's back-up dancer by now.
  LoadPreviewModelIfChanged();
  // Mode and replay flag must be set before SetGameState, which runs the new state's enter handler
  // before it returns.
  GameMode = mode;
  ReplayFlag = replay ? 1 : 0;
  SetGameState(StateDance);
}

void PlaySoundFor(double seconds) {
  // The mixer takes whole samples, so the remainder is carried over. A frame of 1/64 s is 689.0625
  // samples: 689 are mixed each time, and the sixteenth frame mixes 690. Dropping the fraction
  // would let the sound fall behind the clock.
  MixOwed += seconds * MixRate;
  const double whole = std::floor(MixOwed);
  if (whole >= 1.0) {
    MixSoundSystem(static_cast<unsigned>(whole));
    MixOwed -= whole;
  }
}

void LiveFrame(float dt, const std::vector<uint16_t>& keys, bool draw) {
  for (uint16_t k : keys) KeyState[k] = InputPressed;
  UpdateSounds();
  RunStateFrame(dt);
  UpdateScene(dt);
  if (draw) testsupport::DrawSceneFrame();
  Release();
}

void Frame(float dt, const std::vector<uint16_t>& keys, bool draw) {
  // The clock moves before the frame and the sound after it, so the handlers see the time at the
  // end of the step while the mixer has not yet played it.
  plat::AdvanceTestClock(dt);
  LiveFrame(dt, keys, draw);
  PlaySoundFor(dt);
}

void Click(int x, int y, float dt) {
  MouseX = x;
  MouseY = y;
  // LiveFrame lets the button go again at its end, so one call is one click. With dt 0 neither
  // clock nor sound advances.
  MouseButtons[0] = InputPressed;
  Frame(dt);
}

void Hover(int x, int y, float dt) {
  MouseX = x;
  MouseY = y;
  Frame(dt);
}

int PlayDance(Player player, int maxFrames) {
  int frames = 0;
  while (frames < maxFrames && CurrentState == StateDance) {
    std::vector<uint16_t> keys;
    // The keys are worked out before the frame for the scroll it is about to make, so both calls
    // must get the same dt.
    if (player == Player::Perfect) keys = dancetest::KeysDueThisFrame(FrameDt, PerfectTolerance);
    Frame(FrameDt, keys);
    ++frames;
  }
  return frames;
}

bool RunToPhase(int phase, Player player, int maxFrames) {
  for (int i = 0; i < maxFrames && CurrentState == StateDance; ++i) {
    if (DancePhase == phase) return true;
    std::vector<uint16_t> keys;
    if (player == Player::Perfect) keys = dancetest::KeysDueThisFrame(FrameDt, PerfectTolerance);
    Frame(FrameDt, keys);
  }
  // The loop tests the phase before each frame, so a phase reached by the last allowed frame is
  // only noticed here.
  return CurrentState == StateDance && DancePhase == phase;
}

std::string ModeCaseName(const ::testing::TestParamInfo<int>& info) {
  std::string name = soak::ModeName(info.param);
  // GoogleTest accepts only letters, digits and underscores in parameterised test names.
  for (char& c : name)
    if (c == ' ' || c == '-') c = '_';
  return name;
}

void DanceTest::SetUp() {
  ASSERT_NO_FATAL_FAILURE(Open());
  // GoogleTest calls TearDown even after a fatal failure in SetUp; the flag keeps Close from
  // running when Open failed that way.
  opened_ = true;
  Progress = ProgressRecord{};
  ChosenDancer = 0;
  EvenDancerFlag = 1;
  BackupCharacter = 0;
  MachineTier = TierSlow;
  // Seeded after Open, so random numbers drawn while opening cannot shift the sequence the test
  // gets.
  SeedRandom(7);
}

void DanceTest::TearDown() {
  if (opened_) Close();
}

}  // namespace dancesession
