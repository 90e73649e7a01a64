// Eight rounds of the side screens in one process, as a player has them on the placeholder
// installation: from the hub the quiz (one question answered, then its exit), the video vault (the
// ring turned once, then its exit), the quit confirmation and No; the main menu, options (a knob
// dragged), help (an area rested on until the instructor speaks), the title's quit and No, and new
// game's reset confirmation and No back to the hub. Whatever a round loads it must let go again:
// back at the hub, the texture list, the sound list, the scene registry and the two dancer
// registries hold as many entries after every round as after the first.
#include <gtest/gtest.h>

#include <string>

#include "audio/sound_manager.h"
#include "frontend/carousel.h"
#include "frontend/hub.h"
#include "frontend/loading_title.h"
#include "frontend/menu_buttons.h"
#include "frontend/options.h"
#include "frontend/progress.h"
#include "frontend/quiz.h"
#include "frontend/video_vault.h"
#include "render/scene_objects.h"
#include "shell/game_state.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "shell/random.h"
#include "tests/support/dance_session.h"
#include "tests/support/gl_test.h"
#include "tests/support/soak_loop.h"

namespace {

constexpr int RoundCount = 8;
constexpr int ScreenFrames = 64 * 10;  // at most this long for a press flip-book or a turn to end
using dancesession::FrameDt;

using Point = testsupport::ScreenPoint;
using soak::ClickOut;
// Where the player clicks (screen pixels, y up), each inside its button's box.
constexpr Point HubQuiz = {594, 326}, HubVault = {585, 367}, HubQuit = {737, 557}, HubMainMenu = {582, 557};
constexpr Point QuizStart = {414, 200}, QuizFirstAnswer = {300, 358}, QuizNext = {680, 180}, QuizExit = {736, 550};
constexpr Point VaultRightArrow = {686, 97}, VaultExit = {745, 563};
constexpr Point QuitNo = {410, 271};
constexpr Point TitleOptions = {550, 82}, TitleHelp = {710, 76}, TitleQuit = {730, 560}, TitleNewGame = {115, 81};
constexpr Point OptionsEffectsKnob = {685, 330}, OptionsBack = {730, 560};
constexpr Point HelpScoreArea = {190, 159}, HelpBack = {740, 550};
constexpr Point Aside = {400, 300};  // on no control

bool Go(Point p, int from, int to, const char* step, std::string* why) {
  if (CurrentState != from) return *why = std::string(step) + ": not on the expected screen", false;
  soak::Rest(p, 0.25f);
  if (!ClickOut(p, from)) return *why = std::string(step) + ": the click was not taken", false;
  if (CurrentState != to) return *why = std::string(step) + ": reached state " + std::to_string(CurrentState), false;
  return true;
}

bool Round(std::string* why) {
  // The quiz: start, one answer and Next, then the small exit.
  if (!Go(HubQuiz, StateHub, StateQuiz, "hub to quiz", why)) return false;
  soak::Rest(Aside, 0.25f);
  dancesession::Click(QuizStart.x, QuizStart.y, FrameDt);
  dancesession::Click(QuizFirstAnswer.x, QuizFirstAnswer.y, FrameDt);
  dancesession::Click(QuizNext.x, QuizNext.y, FrameDt);
  if (QuizAskedCount != 1) return *why = "the quiz did not take the answer", false;
  if (!Go(QuizExit, StateQuiz, StateHub, "quiz to hub", why)) return false;

  // The vault: one turn of the ring, then the exit once it stands.
  if (!Go(HubVault, StateHub, StateVideoVault, "hub to vault", why)) return false;
  const int front = VaultSlots[0];
  dancesession::Click(VaultRightArrow.x, VaultRightArrow.y, FrameDt);
  if (VaultSlots[0] == front) return *why = "the vault's ring did not turn", false;
  // The ring turns by a step per drawn frame.
  MouseX = Aside.x;
  MouseY = Aside.y;
  for (int i = 0; i < ScreenFrames && RingTurnDirection != 0; ++i) dancesession::Frame(FrameDt, {}, true);
  if (RingTurnDirection != 0) return *why = "the vault's ring did not come to rest", false;
  if (!Go(VaultExit, StateVideoVault, StateHub, "vault to hub", why)) return false;

  if (!Go(HubQuit, StateHub, StateQuitConfirm, "hub to quit", why)) return false;
  if (!Go(QuitNo, StateQuitConfirm, StateHub, "quit's No to hub", why)) return false;

  // The title's side screens.
  if (!Go(HubMainMenu, StateHub, StateTitle, "hub to title", why)) return false;
  if (!Go(TitleOptions, StateTitle, StateOptions, "title to options", why)) return false;
  dancesession::Hover(OptionsEffectsKnob.x, OptionsEffectsKnob.y, FrameDt);
  MouseButtons[0] = InputPressed;
  dancesession::Hover(OptionsEffectsKnob.x, OptionsEffectsKnob.y, FrameDt);
  for (int x = OptionsEffectsKnob.x; x >= OptionsEffectsKnob.x - 40; x -= 10) {
    MouseButtons[0] = InputHeld;
    dancesession::Hover(x, OptionsEffectsKnob.y, FrameDt);
  }
  MouseButtons[0] = InputReleased;
  dancesession::Hover(Aside.x, Aside.y, FrameDt);
  MouseButtons[0] = InputUp;
  if (EffectsKnobX >= 680) return *why = "the effects knob did not move", false;
  if (!Go(OptionsBack, StateOptions, StateTitle, "options to title", why)) return false;
  if (!Go(TitleHelp, StateTitle, StateHelp, "title to help", why)) return false;
  soak::Rest(HelpScoreArea, 1.5f);  // the instructor explains the area
  if (!IsSoundPlaying(CurrentVoiceClip)) return *why = "the instructor did not explain the area", false;
  if (!Go(HelpBack, StateHelp, StateTitle, "help to title", why)) return false;
  if (!Go(TitleQuit, StateTitle, StateQuitConfirm, "title to quit", why)) return false;
  if (!Go(QuitNo, StateQuitConfirm, StateTitle, "quit's No to title", why)) return false;
  if (!Go(TitleNewGame, StateTitle, StateResetConfirm, "new game to reset", why)) return false;
  if (!Go(QuitNo, StateResetConfirm, StateHub, "reset's No to hub", why)) return false;

  // The player looks at the hub until no voice-over speaks any more.
  soak::Rest(Aside, 0.5f);
  for (int i = 0; i < ScreenFrames && !Channels[ChannelVoiceOver].queue.empty(); ++i) {
    dancesession::Hover(Aside.x, Aside.y, FrameDt);
  }
  return true;
}

class MenuSoak : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(dancesession::Open());
    opened_ = true;
    SeedRandom(7);
    ResetTitleForTest();
    TitleSoundsLoaded = 1;  // the title's intro ran before the first visit of the hub
    TitleStep = TitleMenu;
    HubVisited = true;
    soak::EnterHub();
  }
  void TearDown() override {
    if (opened_) dancesession::Close();
  }
  bool opened_ = false;
};

TEST_F(MenuSoak, EightRoundsOfTheSideScreensLeaveEveryListAsTheFirstRoundLeftIt) {
  ASSERT_EQ(CurrentState, StateHub);
  soak::ListSizes first;
  for (int round = 1; round <= RoundCount; ++round) {
    std::string why;
    ASSERT_TRUE(Round(&why)) << "round " << round << ": " << why;
    ASSERT_EQ(CurrentState, StateHub) << "round " << round;
    testsupport::DrawSceneFrame();
    EXPECT_GT(testsupport::CountNonBlack(0, 0, 800, 600), 800 * 600 / 4) << "the hub after round " << round;
    const soak::ListSizes now = soak::CountLists();
    if (round == 1) {
      first = now;
      EXPECT_GT(first.textures, 0u);
      EXPECT_GT(first.sounds, 0u);
      EXPECT_GT(first.sceneObjects, 0u);
      continue;
    }
    const std::string changes = soak::Changes(first, now);
    ASSERT_EQ(changes, "") << "back at the hub after round " << round << ": " << changes
                           << "\n  after round 1: " << soak::Describe(first) << "\n  now:           "
                           << soak::Describe(now) << "\n  the sounds now:\n"
                           << soak::SoundNames();
  }
}

}  // namespace
