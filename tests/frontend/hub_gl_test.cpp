// The hub through its real handlers: the scene built from the progress, every button's hit box
// by points on and just outside its edges, the gating of the mode column, the roll-over sound
// once per button, each click's flip-book into its state, and the hidden unlock sequence.
#include "frontend/hub.h"

#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/loading_title.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "tests/support/screen_harness.h"

namespace {

// The hub's buttons as the player finds them, in the order they are tested: the click box, the
// roll-over box (the quit button's is ten pixels shorter), the roll-over picture (-1: the mode
// button appended for modeButton, in the order audition 1 to 3, concert 1 to 3, keep-up,
// practice), the first press picture of a side button, the state and mode of the click, and
// whether the click stops the music.
struct HubCase {
  int number;
  PixelBox click, roll;
  int rollObject, modeButton;
  int pressFirst;
  int nextState, gameMode;
  bool stopsMusic;
};
const HubCase HubCases[] = {
    {1, {706, 769, 541, 574}, {706, 769, 541, 564}, 56, -1, 57, StateQuitConfirm, -1, true},
    {2, {511, 654, 547, 568}, {511, 654, 547, 568}, 67, -1, 68, StateTitle, -1, false},
    {3, {323, 460, 547, 568}, {323, 460, 547, 568}, 78, -1, 79, StateSaveGame, -1, false},
    {4, {503, 729, 400, 420}, {503, 729, 400, 420}, 45, -1, 46, StateDancerChooser, -1, true},
    {5, {503, 668, 358, 377}, {503, 668, 358, 377}, 34, -1, 35, StateVideoVault, -1, true},
    {6, {503, 686, 316, 336}, {503, 686, 316, 336}, 23, -1, 24, StateQuiz, -1, true},
    {7, {503, 639, 276, 297}, {503, 639, 276, 297}, 12, -1, 13, StateFreePlayIntro, ModeFreePlay, true},
    {8, {100, 326, 400, 425}, {100, 326, 400, 425}, -1, 7, -1, StateDance, ModePractice, false},
    {9, {100, 255, 354, 377}, {100, 255, 354, 377}, -1, 0, -1, StateDance, ModeAudition1, false},
    {10, {100, 255, 312, 335}, {100, 255, 312, 335}, -1, 1, -1, StateDance, ModeAudition2, false},
    {11, {100, 255, 272, 294}, {100, 255, 272, 294}, -1, 2, -1, StateDance, ModeAudition3, false},
    {12, {100, 237, 231, 253}, {100, 237, 231, 253}, -1, 3, -1, StateDance, ModeConcert1, false},
    {13, {100, 237, 195, 215}, {100, 237, 195, 215}, -1, 4, -1, StateDance, ModeConcert2, false},
    {14, {100, 237, 157, 180}, {100, 237, 157, 180}, -1, 5, -1, StateDance, ModeConcert3, false},
    {15, {100, 326, 119, 142}, {100, 326, 119, 142}, -1, 6, -1, StateDance, ModeKeepUp, true},
    {15, {327, 417, 119, 142}, {327, 417, 119, 142}, -1, 6, -1, StateDance, ModeKeepUp, false},  // extra box
};

class Hub : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    ResetTitleForTest();
    Progress = ProgressRecord{};
    GameMode = ModeAudition1;
    LoadUiSounds();
  }
  static void OpenEverything() {
    for (int flag = 0; flag < 9; ++flag) Progress.Unlocked[flag] = 1;
  }
  static bool InBox(const PixelBox& b, int x, int y) {
    return x >= b.left && x <= b.right && y >= b.bottom && y <= b.top;
  }
  static int RollObject(const HubCase& b) { return b.modeButton < 0 ? b.rollObject : ModeButtonFirstId[b.modeButton]; }
  static int Centre(int a, int b) { return (a + b) / 2; }
  static bool TrackPlaying() { return TrackSoundId != -1 && IsSoundPlaying(TrackSoundId); }
};

TEST_F(Hub, WithNoModeOpenTheSceneIsTheTablesEightyNineObjects) {
  Enter(StateHub);
  EXPECT_TRUE(HubVisited);
  EXPECT_EQ(SceneObjectCount(), HubSceneRows);
  for (int label = 4; label <= 11; ++label) EXPECT_FALSE(Visible(label)) << label;
  for (int id = HubFirstSideButtonObject; id <= HubLastSideButtonObject; ++id) EXPECT_FALSE(Visible(id)) << id;
  EXPECT_TRUE(Visible(1));
  EXPECT_TRUE(TrackPlaying());
  EXPECT_EQ(Channels[ChannelRollover].queueMode, 1);
}

TEST_F(Hub, EachOpenModeGetsAnElevenPictureButtonInTheTablesOrder) {
  Progress.Unlocked[ModeAudition1] = 1;
  Progress.Unlocked[ModeConcert1] = 1;
  Progress.Unlocked[HubDancerChosenFlag] = 1;
  Enter(StateHub);
  // Three open modes add 3 * 11 = 33 objects to the table's 89. Their ids run from 89 to 121, and
  // the buttons start at 89, 100 and 111.
  EXPECT_EQ(SceneObjectCount(), HubSceneRows + 3 * ButtonPictureCount);
  EXPECT_EQ(ModeButtonFirstId[0], 89);   // audition 1
  EXPECT_EQ(ModeButtonFirstId[3], 100);  // concert 1
  EXPECT_EQ(ModeButtonFirstId[7], 111);  // practice
  EXPECT_EQ(ModeButtonFirstId[1], -1);
  EXPECT_FLOAT_EQ(ObjectX(100), 37.0f);
  EXPECT_FLOAT_EQ(ObjectY(100), 212.0f);
  for (int id = 89; id <= 121; ++id) EXPECT_FALSE(Visible(id)) << "button pictures appear on roll-over only: " << id;
  EXPECT_TRUE(Visible(10));   // audition 1's label
  EXPECT_TRUE(Visible(7));    // concert 1's label
  EXPECT_TRUE(Visible(11));   // the practice studio's label
  EXPECT_FALSE(Visible(9));   // audition 2: closed
  EXPECT_FALSE(Visible(4));   // keep-up: closed
}

TEST_F(Hub, EveryButtonAnswersOnItsEdgesAndNotJustOutside) {
  OpenEverything();
  Enter(StateHub);
  for (const HubCase& button : HubCases) {
    for (const screentest::BoxPoint& p : screentest::EdgePoints(button.roll)) {
      SCOPED_TRACE(testing::Message() << "button " << button.number << " at " << p.x << "," << p.y);
      Frame(780, 10);  // on no button
      Frame(p.x, p.y);
      const int object = RollObject(button);
      if (p.inside) {
        EXPECT_EQ(LastHubButton, button.number);
        EXPECT_TRUE(Visible(object));
        continue;
      }
      // Just outside, the point may lie in the neighbouring box of the same button (keep-up).
      bool inSameButton = false;
      for (const HubCase& other : HubCases)
        inSameButton |= other.number == button.number && InBox(other.roll, p.x, p.y);
      if (!inSameButton) {
        EXPECT_NE(LastHubButton, button.number);
        EXPECT_FALSE(Visible(object));
      }
    }
  }
}

// A click at the button's centre: its sound, its mode, its flip-book and its state.
TEST_F(Hub, EachClickRunsItsFlipBookIntoItsStateWithItsMode) {
  for (const HubCase& button : HubCases) {
    SCOPED_TRACE(button.number);
    Progress = ProgressRecord{};
    OpenEverything();
    GameMode = -5;
    ForeignEntries().clear();
    Enter(StateHub);
    ASSERT_TRUE(TrackPlaying());
    FinishSounds();
    const int x = Centre(button.click.left, button.click.right), y = Centre(button.click.bottom, button.click.top);
    Frame(x, y, true);
    EXPECT_TRUE(EffectPlaying(UiGeneralClick));
    ASSERT_TRUE(IsPressAnimationRunning());
    EXPECT_EQ(GameMode, button.gameMode >= 0 ? button.gameMode : -5);
    EXPECT_EQ(TrackPlaying(), !button.stopsMusic) << "the music stops at the click on some buttons";
    const int first = button.modeButton < 0 ? button.pressFirst : ModeButtonFirstId[button.modeButton] + 1;
    EXPECT_TRUE(Visible(first));
    RunUntilStateChanges(400, 300);
    const bool foreign = !ForeignEntries().empty();
    EXPECT_EQ(foreign ? ForeignEntries().back() : CurrentState, button.nextState);
    FinishSounds();
  }
}

TEST_F(Hub, BeforeADancerIsChosenTheColumnAnswersNothingButKeepUpsExtraBox) {
  // The dancer flag stays 0, so both modes have buttons in the scene while their boxes in the
  // column are shut.
  Progress.Unlocked[ModeAudition1] = 1;
  Progress.Unlocked[ModeKeepUp] = 1;
  Enter(StateHub);
  ASSERT_NE(ModeButtonFirstId[0], -1) << "the button is shown";
  Frame(150, 365);  // audition 1
  EXPECT_EQ(LastHubButton, 0);
  EXPECT_FALSE(Visible(ModeButtonFirstId[0]));
  EXPECT_FALSE(EffectPlaying(UiGeneralRoll));
  Frame(150, 365, true);
  EXPECT_FALSE(IsPressAnimationRunning());
  Frame(200, 130, true);  // keep-up inside the column
  EXPECT_FALSE(IsPressAnimationRunning());
  // Keep-up has two boxes under one button number. This one lies outside the column, so the dancer
  // flag does not hold it back.
  Frame(370, 130);  // keep-up's extra box
  EXPECT_EQ(LastHubButton, 15);
  EXPECT_TRUE(Visible(ModeButtonFirstId[6]));
  Frame(370, 130, true);
  ASSERT_TRUE(IsPressAnimationRunning());
  RunUntilStateChanges(400, 300);
  EXPECT_EQ(GameMode, ModeKeepUp);
  ASSERT_FALSE(ForeignEntries().empty());
  EXPECT_EQ(ForeignEntries().back(), StateDance);
}

TEST_F(Hub, AChosenDancerOpensTheColumn) {
  Progress.Unlocked[ModeAudition1] = 1;
  Progress.Unlocked[HubDancerChosenFlag] = 1;
  Enter(StateHub);
  Frame(150, 365);
  EXPECT_EQ(LastHubButton, 9);
  EXPECT_TRUE(Visible(ModeButtonFirstId[0]));
  Frame(150, 410);
  EXPECT_EQ(LastHubButton, 8) << "the practice studio";
  // With the dancer chosen the column is open, but a mode still needs its own flag. Audition 2 has
  // none, so its place answers nothing.
  Frame(150, 320);
  EXPECT_EQ(LastHubButton, 0) << "audition 2 is closed";
}

TEST_F(Hub, AFlagOtherThanOneShowsTheButtonButItAnswersNothing) {
  // The two uses of a flag differ: any non-zero value here is enough to build the button and its
  // label, but the hit test wants exactly 1.
  Progress.Unlocked[ModeAudition2] = 2;  // from a saved game
  Progress.Unlocked[HubDancerChosenFlag] = 1;
  Enter(StateHub);
  ASSERT_NE(ModeButtonFirstId[1], -1);
  EXPECT_TRUE(Visible(9)) << "its label shows";
  Frame(150, 320);
  EXPECT_EQ(LastHubButton, 0);
  Frame(150, 320, true);
  EXPECT_FALSE(IsPressAnimationRunning());
}

TEST_F(Hub, TheQuitButtonsLowerTenPixelsTakeAClickButNoRollOver) {
  Enter(StateHub);
  // At y 570 the point is in the click box but outside the roll-over box; at 564 it shows the
  // roll-over.
  Frame(730, 570);
  EXPECT_FALSE(Visible(56));
  EXPECT_FALSE(EffectPlaying(UiGeneralRoll));
  Frame(730, 564);
  EXPECT_TRUE(Visible(56));
  Frame(730, 570, true);
  ASSERT_TRUE(IsPressAnimationRunning());
  RunUntilStateChanges(400, 300);
  EXPECT_EQ(CurrentState, StateQuitConfirm);
}

TEST_F(Hub, TheRollOverSoundPlaysOnceOnAButtonAndAgainOnTheNext) {
  Enter(StateHub);
  Frame(550, 326);  // quiz
  EXPECT_TRUE(EffectPlaying(UiGeneralRoll));
  // Ending the sound first means that anything heard afterwards was started anew.
  FinishSounds();
  for (int i = 0; i < 5; ++i) Frame(550, 326);
  EXPECT_FALSE(EffectPlaying(UiGeneralRoll)) << "resting on the same button";
  // Unlike the song chooser's rows, the hub sounds again when the cursor passes directly from one
  // button to another.
  Frame(550, 367);  // straight onto the video vault
  EXPECT_TRUE(EffectPlaying(UiGeneralRoll));
  EXPECT_TRUE(Visible(34));
  EXPECT_FALSE(Visible(23));
}

TEST_F(Hub, AClickOnNoButtonLeavesTheRollOverPictureAsItWas) {
  Enter(StateHub);
  Frame(550, 326);
  ASSERT_TRUE(Visible(23));
  // A frame with a click does not refresh the roll-over, so the quiz picture stays although the
  // cursor is now on no button.
  Frame(780, 10, true);
  EXPECT_TRUE(Visible(23));
  EXPECT_FALSE(IsPressAnimationRunning());
}

TEST_F(Hub, TheHiddenSequenceTypedOnTheHubUnlocksEverything) {
  Enter(StateHub);
  // One key goes in per frame and the last is held back, which shows that the sequence unlocks
  // nothing until it is complete.
  for (int i = 0; i < HiddenSequenceLength - 1; ++i) Frame(780, 10, false, {HiddenSequence[i]});
  EXPECT_EQ(UnlockAllFlag, 0u);
  Frame(780, 10, false, {HiddenSequence[HiddenSequenceLength - 1]});
  EXPECT_EQ(UnlockAllFlag, 1u);
}

TEST_F(Hub, DuringAPressFlipBookClicksRollOversAndKeysAreIgnored) {
  Enter(StateHub);
  Frame(550, 326, true);  // quiz
  ASSERT_TRUE(IsPressAnimationRunning());
  Frame(550, 367, true);  // the video vault
  // The whole sequence is typed with the cursor on the video vault, so one loop tests both the
  // keys and the roll-over.
  for (uint16_t key : HiddenSequence) Frame(550, 367, false, {key});
  EXPECT_EQ(UnlockAllFlag, 0u);
  EXPECT_FALSE(Visible(34));
  RunUntilStateChanges(400, 300);
  ASSERT_FALSE(ForeignEntries().empty());
  // Reaching the quiz shows that the second click did not replace the target of the first.
  EXPECT_EQ(ForeignEntries().back(), StateQuiz);
}

}  // namespace
