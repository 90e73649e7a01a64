// The two Yes-or-No screens and the credits through their real handlers: the Yes and No boxes by
// points on and just outside their edges, what each answer does, and the credits' timings.
#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/hub.h"
#include "frontend/loading_title.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "frontend/quit_credits.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "tests/support/screen_harness.h"

namespace {

// The Yes and No boxes as the player finds them: the reset confirmation's are a pixel narrower.
constexpr YesNoBoxes QuitBoxes = {{362, 456, 326, 372}, {377, 443, 248, 294}};
// Reset's Yes ends at 455 where Quit's ends at 456, and its No runs from 378 to 444 instead of 377
// to 443. A click at x 456 or 377 therefore hits a Quit box and misses the Reset one.
constexpr YesNoBoxes ResetBoxes = {{362, 455, 326, 372}, {378, 444, 248, 294}};
constexpr int YesRollPicture = 3, NoRollPicture = 14;
constexpr int NoFirstPressPicture = 15;

// Runs each test from the title's menu step with the title and credits state reset. QuitFlag is a
// global that the credits tests leave at 1, so it is cleared both before and after a test.
class YesNo : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    // A fatal failure inside the base SetUp returns only from that function; the macro makes this
    // one stop as well, before it touches sounds or state.
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    ResetTitleForTest();
    ResetCreditsForTest();
    QuitFlag = 0;
    LoadUiSounds();
    TitleSoundsLoaded = 1;  // the title's later entries: no fresh start
    TitleStep = TitleMenu;
  }
  void TearDown() override {
    QuitFlag = 0;
    ScreenTest::TearDown();
  }
  // Integer middle of two edges: Quit's Yes gives (362 + 456) / 2 = 409 across and (326 + 372) / 2
  // = 349 up.
  static int Centre(int a, int b) { return (a + b) / 2; }
};

TEST_F(YesNo, TheBoxesAnswerOnTheirEdgesAndNotJustOutside) {
  struct Screen {
    int state;
    YesNoBoxes boxes;
  };
  for (const Screen& screen : {Screen{StateQuitConfirm, QuitBoxes}, Screen{StateResetConfirm, ResetBoxes}}) {
    Enter(screen.state);
    for (int item : {YesItem, NoItem}) {
      const PixelBox& box = item == YesItem ? screen.boxes.yes : screen.boxes.no;
      const int picture = item == YesItem ? YesRollPicture : NoRollPicture;
      for (const screentest::BoxPoint& p : screentest::EdgePoints(box)) {
        SCOPED_TRACE(testing::Message() << screen.state << " item " << item << " at " << p.x << "," << p.y);
        // Each point starts from a frame on neither box, with earlier sounds finished, so that a
        // roll-over sound heard afterwards can only come from moving to this point.
        Frame(100, 100);
        FinishSounds();
        Frame(p.x, p.y);
        EXPECT_EQ(Visible(picture), p.inside);
        EXPECT_EQ(EffectPlaying(UiGeneralRoll), p.inside);
        Frame(p.x, p.y, true);
        EXPECT_EQ(IsPressAnimationRunning(), p.inside);
        if (p.inside) Enter(screen.state);  // afresh, without the flip-book
      }
    }
  }
}

TEST_F(YesNo, TheRollOverSoundPlaysOncePerHover) {
  Enter(StateQuitConfirm);
  const PixelBox& yes = QuitBoxes.yes;
  const PixelBox& no = QuitBoxes.no;
  Frame(Centre(yes.left, yes.right), Centre(yes.bottom, yes.top));
  EXPECT_TRUE(EffectPlaying(UiGeneralRoll));
  FinishSounds();
  for (int i = 0; i < 5; ++i) Frame(Centre(yes.left, yes.right), Centre(yes.bottom, yes.top));
  EXPECT_FALSE(EffectPlaying(UiGeneralRoll)) << "resting on Yes";
  // Moving directly between the boxes changes the picture but stays silent. The sound is armed
  // again only by a frame on neither box, which the move to 100,100 provides further down.
  Frame(Centre(no.left, no.right), Centre(no.bottom, no.top));
  EXPECT_FALSE(EffectPlaying(UiGeneralRoll)) << "straight from Yes to No";
  EXPECT_TRUE(Visible(NoRollPicture));
  Frame(100, 100);
  Frame(Centre(no.left, no.right), Centre(no.bottom, no.top));
  EXPECT_TRUE(EffectPlaying(UiGeneralRoll)) << "after a frame on neither";
}

TEST_F(YesNo, NoOnTheQuitConfirmationGoesBackWhereThePlayerCameFrom) {
  for (int from : {StateHub, StateTitle}) {
    SCOPED_TRACE(from);
    Enter(from);
    Enter(StateQuitConfirm);
    const PixelBox& no = QuitBoxes.no;
    Frame(Centre(no.left, no.right), Centre(no.bottom, no.top), true);
    EXPECT_TRUE(EffectPlaying(UiGeneralClick));
    EXPECT_TRUE(Visible(NoFirstPressPicture));
    // Three frames for each of the ten pictures make 30 the lower bound; the test sets no upper
    // one.
    const int frames = RunUntilStateChanges(400, 300);
    EXPECT_GE(frames, 10 * 3) << "ten pictures, one each 0.05 s";
    EXPECT_EQ(CurrentState, from);
    // Ends this round's click sound, which could otherwise satisfy the UiGeneralClick check in the
    // second round.
    FinishSounds();
  }
}

TEST_F(YesNo, AClickBetweenTheButtonsDoesNothing) {
  Enter(StateQuitConfirm);
  // x 410 lies within both boxes' widths, so only the height decides: 310 is above No's top at 294
  // and below Yes's bottom at 326.
  Frame(410, 310, true);
  EXPECT_FALSE(IsPressAnimationRunning());
  Enter(StateResetConfirm);
  Frame(456, 350, true);  // the quit confirmation's Yes, one pixel wider
  Frame(377, 270, true);  // its No
  EXPECT_FALSE(IsPressAnimationRunning());
}

TEST_F(YesNo, YesOnTheResetClearsTheProgressButKeepsTheDancer) {
  // Every entry gets a value other than zero, so an entry the reset passes over shows up by its
  // index.
  for (int i = 0; i < 9; ++i) {
    Progress.Unlocked[i] = 1;
    Progress.BankedScore[i] = 1000 + i;
  }
  Progress.ChosenDancer = 5;
  Score = 777;
  Enter(StateResetConfirm);
  const PixelBox& yes = ResetBoxes.yes;
  Frame(Centre(yes.left, yes.right), Centre(yes.bottom, yes.top), true);
  // Cleared at the click, before the flip-book has run.
  EXPECT_EQ(Score, 0);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(Progress.Unlocked[i], 0) << i;
    EXPECT_EQ(Progress.BankedScore[i], 0) << i;
  }
  EXPECT_EQ(Progress.ChosenDancer, 5);
  RunUntilStateChanges(400, 300);
  // Has to be an ASSERT, because back() on an empty list is undefined.
  ASSERT_FALSE(ForeignEntries().empty());
  EXPECT_EQ(ForeignEntries().back(), StateDancerChooser);
}

TEST_F(YesNo, NoOnTheResetKeepsEverythingAndShowsTheHub) {
  // Non-zero values, so that keeping them can be told from clearing them.
  Progress.Unlocked[2] = 1;
  Progress.BankedScore[1] = 500;
  Score = 321;
  Enter(StateResetConfirm);
  const PixelBox& no = ResetBoxes.no;
  Frame(Centre(no.left, no.right), Centre(no.bottom, no.top), true);
  RunUntilStateChanges(400, 300);
  EXPECT_EQ(CurrentState, StateHub);
  EXPECT_EQ(Progress.Unlocked[2], 1);
  EXPECT_EQ(Progress.BankedScore[1], 500);
  EXPECT_EQ(Score, 321);
}

TEST_F(YesNo, YesOnTheQuitConfirmationPlaysTheCreditsWithTheExitMusic) {
  Enter(StateHub);
  Enter(StateQuitConfirm);
  const PixelBox& yes = QuitBoxes.yes;
  Frame(Centre(yes.left, yes.right), Centre(yes.bottom, yes.top), true);
  RunUntilStateChanges(400, 300);
  // The track and sound checks below mean something only in the credits, so the test stops here if
  // another state was reached.
  ASSERT_EQ(CurrentState, StateCredits);
  char track[256];
  GetTrackName(track);
  EXPECT_STREQ(track, CreditsTrack);
  EXPECT_TRUE(IsSoundPlaying(TrackSoundId));
  EXPECT_EQ(FindSound(UiSoundIds[UiGeneralClick]), nullptr) << "the menu effects are gone";
}

TEST_F(YesNo, TheCreditsRollFadeAtNinetyFiveSecondsAndEndAtOneHundredAndTwo) {
  Enter(StateCredits);
  const float start = ObjectY(CreditsFirstPicture);
  // Ten seconds a frame makes a mistake obvious: a single counted frame would move StateTime to 10
  // and shift the pictures by 700 pixels.
  for (int i = 0; i < CreditsStillFrames; ++i) Frame(0, 0, false, {}, 10.0f);
  EXPECT_EQ(StateTime, 0.0f) << "the first three frames do not count";
  EXPECT_EQ(ObjectY(CreditsFirstPicture), start);
  Frame(0, 0, false, {}, 2.0f);
  EXPECT_FLOAT_EQ(ObjectY(CreditsFirstPicture), start + 140.0f) << "70 pixels a second";
  // Both ends of the roll move by the same 2 s * 70 = 140 pixels, which takes the last picture
  // from -6144 to -6004.
  EXPECT_FLOAT_EQ(ObjectY(CreditsLastPicture), -6144.0f + 140.0f);
  while (StateTime < 94.5f) Frame(0, 0, false, {}, 0.5f);
  // Half-second steps are exact in a float, so StateTime lands on 94.5, 95 and 95.5 without drift.
  // That is what lets the test tell "above 95" from "at least 95": nothing at 95, the fade at
  // 95.5.
  EXPECT_EQ(CreditsFadeStarted, 0);
  Frame(0, 0, false, {}, 0.5f);  // 95 s: not yet above
  EXPECT_EQ(CreditsFadeStarted, 0);
  Frame(0, 0, false, {}, 0.5f);
  EXPECT_EQ(CreditsFadeStarted, 1);
  EXPECT_EQ(MusicFadeOut, 1);
  // The flag is checked before each frame, the last time at 101.5 s. The loop leaves StateTime at
  // exactly 102, and the frame after it, at 102.5, is the first that may quit.
  while (StateTime < 102.0f) {
    ASSERT_EQ(QuitFlag, 0) << StateTime;
    Frame(0, 0, false, {}, 0.5f);
  }
  EXPECT_EQ(QuitFlag, 0) << "102 s: not yet above";
  Frame(0, 0, false, {}, 0.5f);
  EXPECT_EQ(QuitFlag, 1);
}

TEST_F(YesNo, EscEndsTheCreditsAtOnce) {
  Enter(StateCredits);
  // Five frames take the credits past their three still ones before the key is pressed, and show
  // that they do not quit by themselves.
  for (int i = 0; i < 5; ++i) Frame(0, 0);
  EXPECT_EQ(QuitFlag, 0);
  Frame(0, 0, false, {DIK_ESCAPE});
  EXPECT_EQ(QuitFlag, 1);
}

}  // namespace
