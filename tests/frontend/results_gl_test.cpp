// The results screen through its real handlers: the button set each outcome shows, the
// instructor's comment, each button's effect and state, and the boxes' edges.
#include "frontend/results.h"

#include <cstring>

#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "gameplay/voice_feedback.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "tests/support/screen_harness.h"

namespace {

// Sets up the outcome of a dance in the shared globals, enters the results screen, and checks what
// the handlers then show, play and change. After does the setting up, and its order matters: mode,
// pass and replay flags are in place before the state is entered, since the screen chooses its
// button set and comment from them. The expected boxes, pictures and effects come from the
// ResultsSets table, so the tests compare the screen's behaviour with that table instead of
// repeating its numbers.
class Results : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    LoadUiSounds();
    Progress = ProgressRecord{};
    CurrentVoiceClip = -1;
  }
  // The dance just ended with this outcome, and the results screen's first frame ran.
  static void After(int mode, bool passed, bool passedBefore = false, bool replay = false) {
    GameMode = mode;
    DancePassed = passed;
    DancePassedBefore = passedBefore;
    ReplayFlag = replay;
    // -1 stands for no clip, so any other value after the first frame means that this entry
    // started a comment.
    CurrentVoiceClip = -1;
    Enter(StateResults);
    // The cursor rests at a point away from the buttons, so no roll-over is showing when a test
    // begins.
    Frame(20, 20);
  }
  static int Centre(int a, int b) { return (a + b) / 2; }
  static const char* VoiceClipName() {
    SoundEntry* entry = FindSound(CurrentVoiceClip);
    // An empty name stands in for a missing entry, so the text search in the caller fails cleanly
    // instead of reading through null.
    return entry ? entry->name : "";
  }
};

TEST_F(Results, EachOutcomeShowsItsBackground) {
  struct Case {
    int mode;
    bool passed;
    int set;
  };
  const Case cases[] = {
      {ModePractice, true, ResultsPracticeSet}, {ModePractice, false, ResultsPracticeSet},
      {ModeConcert1, false, ResultsFailedSet},  {ModeKeepUp, false, ResultsFailedSet},
      {ModeKeepUp, true, ResultsKeepUpSet},     {ModeAudition2, true, ResultsPassedSet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " passed " << c.passed);
    After(c.mode, c.passed);
    EXPECT_EQ(ResultsSetForOutcome(), c.set);
    // All four backgrounds are looked at, since showing the right one is not enough: the other
    // three must be parked off the screen.
    for (int background = 3; background <= 6; ++background) {
      const bool shown = background == ResultsSets[c.set].background;
      EXPECT_EQ(ObjectY(background), shown ? 0.0f : ResultsOffScreenY) << background;
    }
  }
}

TEST_F(Results, TheInstructorCommentsOnAPassOnly) {
  struct Case {
    int mode;
    bool passed, before, replay;
    const char* clip;  // null: nothing plays
  };
  const Case cases[] = {
      {ModeAudition1, true, false, false, ResultsFirstPassClip},
      {ModeAudition1, true, true, false, ResultsPassAgainClip},
      {ModeAudition1, false, false, false, nullptr},
      {ModeAudition1, true, false, true, nullptr},
      {ModePractice, true, false, false, nullptr},
      {ModePractice, true, true, false, nullptr},  // the practice studio never comments
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << c.passed << c.before << c.replay);
    After(c.mode, c.passed, c.before, c.replay);
    if (!c.clip) {
      EXPECT_EQ(CurrentVoiceClip, -1);
      continue;
    }
    ASSERT_NE(CurrentVoiceClip, -1);
    EXPECT_TRUE(IsSoundPlaying(CurrentVoiceClip));
    // The first six characters of the clip's path are skipped, so the check does not depend on how
    // the stored name begins.
    EXPECT_NE(std::strstr(VoiceClipName(), c.clip + 6), nullptr) << VoiceClipName();
    // The comment is stopped so that it does not play on into the next outcome.
    StopSound(CurrentVoiceClip);
  }
}

TEST_F(Results, EveryButtonAnswersOnItsEdgesAndNotJustOutside) {
  // One mode for each button set, in the order of the sets. Together with a failed dance for
  // ResultsFailedSet and a passed one for the others, it brings up the set being tested.
  const int modes[ResultsSetCount] = {ModePractice, ModeConcert1, ModeKeepUp, ModeAudition3};
  for (int set = 0; set < ResultsSetCount; ++set) {
    const ResultsButtonSet& buttons = ResultsSets[set];
    After(modes[set], set != ResultsFailedSet);
    for (int i = 0; i < buttons.count; ++i) {
      const ResultsButton& b = buttons.buttons[i];
      for (const screentest::BoxPoint& p : screentest::EdgePoints(b.box)) {
        SCOPED_TRACE(testing::Message() << "set " << set << " button " << i << " at " << p.x << "," << p.y);
        Frame(20, 20);
        Frame(p.x, p.y);
        // Both coordinates have to match this button's own place, because buttons can share a
        // roll-over picture.
        const bool shown = ObjectX(b.rollPicture) == b.x && ObjectY(b.rollPicture) == b.y;
        // Just outside, a neighbouring button may show the same roll-over picture elsewhere.
        if (p.inside) {
          EXPECT_TRUE(shown);
        } else {
          EXPECT_FALSE(shown);
        }
      }
    }
  }
}

TEST_F(Results, ARollOverPlaysItsSoundOncePerHover) {
  After(ModeConcert1, false);
  const PixelBox& box = ResultsSets[ResultsFailedSet].buttons[0].box;
  Frame(Centre(box.left, box.right), Centre(box.bottom, box.top));
  EXPECT_TRUE(EffectPlaying(UiGeneralRoll));
  FinishSounds();
  Frame(Centre(box.left, box.right), Centre(box.bottom, box.top));
  EXPECT_FALSE(EffectPlaying(UiGeneralRoll));
  // A frame away from the buttons ends the hover; without it the sound would stay silent on the
  // return.
  Frame(20, 20);
  Frame(Centre(box.left, box.right), Centre(box.bottom, box.top));
  EXPECT_TRUE(EffectPlaying(UiGeneralRoll));
}

// Each button from a fresh outcome: what it sets, whether the dance's clips go, and its state.
TEST_F(Results, EachButtonDoesWhatItSaysAndEntersItsState) {
  const int modes[ResultsSetCount] = {ModePractice, ModeConcert1, ModeKeepUp, ModeAudition3};
  for (int set = 0; set < ResultsSetCount; ++set) {
    const ResultsButtonSet& buttons = ResultsSets[set];
    for (int i = 0; i < buttons.count; ++i) {
      const ResultsButton& b = buttons.buttons[i];
      SCOPED_TRACE(testing::Message() << "set " << set << " button " << i);
      Progress = ProgressRecord{};
      // Entries left from the button before would otherwise be taken for the state this one
      // reached.
      ForeignEntries().clear();
      After(modes[set], set != ResultsFailedSet, false, true);  // ReplayFlag left set by the dance
      // LevelUpClip is given a real clip so that a button which releases the dance's clips can be
      // told by its return to -1.
      LevelUpClip = AddAndPlaySound(0, FreePlayIntroClip, ChannelDanceVoice, 0);  // one of the dance's clips
      FinishSounds();
      Frame(Centre(b.box.left, b.box.right), Centre(b.box.bottom, b.box.top), true);
      EXPECT_TRUE(EffectPlaying(UiGeneralClick));
      EXPECT_FLOAT_EQ(ObjectY(b.pressPicture), b.y) << "the press picture shows where the roll-over did";
      EXPECT_EQ(ReplayFlag, b.replayFlag);
      EXPECT_EQ(LevelUpClip == -1, b.releasesClips != 0) << "a replay keeps the dance's clips";
      int mode = modes[set];
      // ResultsNextMode moves one step up the ladder, and a value from 0 up names the new mode
      // outright. Any other value leaves the mode as it was.
      if (b.modeChange == ResultsNextMode) mode += 1;
      if (b.modeChange >= 0) mode = b.modeChange;
      EXPECT_EQ(GameMode, mode);
      if (b.clearsPassed) {
        EXPECT_EQ(DancePassed, 0);
      }
      EXPECT_EQ(Progress.Unlocked[0], b.opensAudition1);
      RunUntilStateChanges(20, 20);
      // Some target states show up in the harness's list and not in CurrentState, so the list is
      // preferred when it holds anything.
      const int reached = ForeignEntries().empty() ? CurrentState : ForeignEntries().back();
      EXPECT_EQ(reached, b.nextState);
      // Replay buttons keep the clips, so they are released here before the next round adds its
      // own.
      ReleaseDanceVoiceClips();
    }
  }
}

TEST_F(Results, ContinueAfterTheThirdConcertStartsKeepUpAndIsNotOfferedPastTheLadder) {
  const ResultsButton& next = ResultsSets[ResultsPassedSet].buttons[0];
  // The rest of the test relies on the first button being continue, so it stops here if the table
  // says otherwise.
  ASSERT_EQ(next.modeChange, ResultsNextMode);
  const int x = Centre(next.box.left, next.box.right), y = Centre(next.box.bottom, next.box.top);
  After(ModeConcert3, true);
  Frame(x, y, true);
  // Continue adds one to the mode, so this also holds the order of the modes: keep-up has to
  // follow directly after the third concert.
  EXPECT_EQ(GameMode, ModeKeepUp);
  RunUntilStateChanges(20, 20);
  // A pass outside the ladder (free play's mode) has no next mode: continue answers nothing.
  After(ModeFreePlay, true);
  EXPECT_EQ(ResultsSetForOutcome(), ResultsPassedSet);
  Frame(x, y);
  // The roll-over picture is not at the button's height, so the button does not even light up
  // under the cursor.
  EXPECT_NE(ObjectY(next.rollPicture), next.y);
  Frame(x, y, true);
  EXPECT_FALSE(IsPressAnimationRunning());
  EXPECT_EQ(GameMode, ModeFreePlay);
}

TEST_F(Results, AClickAtXThreeHundredAndOneOnPracticeAgainDoesNothing) {
  After(ModePractice, true);
  // The left edge of the box is at 302 and belongs to it, so one pixel decides between nothing and
  // a press.
  Frame(301, 325, true);
  EXPECT_FALSE(IsPressAnimationRunning());
  Frame(302, 325, true);
  EXPECT_TRUE(IsPressAnimationRunning());
}

}  // namespace
