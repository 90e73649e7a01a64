// The results screen through its real handlers: the button set each outcome shows, the
// instructor's comment, each button's effect and state, and the boxes' edges.
#include "frontend/results.h"

#include <cstring>
#include <vector>

#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "gameplay/voice_feedback.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "tests/support/screen_harness.h"

namespace {

// The four button sets as the player finds them: the background each outcome shows and its
// buttons in the order they are tested, each with its inclusive box, its roll-over and press
// pictures and where both show, and what the click does.
constexpr int SameMode = -1, NextMode = -2;
// A button's box, pictures and expected results form one row, so a test can walk a whole set
// without naming its buttons. The box lists left, right, bottom, top: practice's first button
// spans x 302 to 516 and y 315 to 338.
struct ResultsCase {
  PixelBox box;
  int rollPicture, pressPicture;
  float x, y;
  // The value ReplayFlag must hold after the click. It is 1 only for the last button of the three
  // sets outside practice; the others must clear a flag the dance left set.
  int replayFlag;
  // clearsPassed expects DancePassed to become 0; releasesClips expects LevelUpClip to return to
  // -1.
  bool clearsPassed, releasesClips;
  int mode;  // SameMode, NextMode or the mode set
  bool opensAudition1;
  int nextState;
};
// The set number repeats the row's index in ResultsCases, and the edge test asserts that the two
// agree.
struct ResultsSetCase {
  int set, background;
  std::vector<ResultsCase> buttons;
};
// Tests index this array directly by set constant, so the rows must stay in the order of those
// constants.
const ResultsSetCase ResultsCases[] = {
    {ResultsPracticeSet, 6,
     {{{302, 516, 315, 338}, 7, 15, 283, 311, 0, false, true, SameMode, false, StateDance},
      {{308, 510, 248, 269}, 9, 17, 283, 243, 0, false, true, SameMode, false, StateHub},
      {{248, 574, 183, 206}, 8, 16, 157, 179, 0, false, true, ModeAudition1, true, StateDance}}},
    {ResultsFailedSet, 3,
     {{{335, 474, 317, 338}, 14, 22, 278, 311, 0, false, true, SameMode, false, StateDance},
      {{308, 508, 271, 294}, 9, 17, 280, 266, 0, false, true, SameMode, false, StateHub},
      {{337, 476, 226, 248}, 11, 19, 280, 220, 0, false, true, SameMode, false, StateSaveGame},
      {{360, 451, 179, 202}, 12, 20, 344, 173, 1, false, false, SameMode, false, StateDance}}},
    {ResultsKeepUpSet, 5,
     {{{250, 575, 332, 355}, 10, 18, 159, 327, 0, true, true, ModeFreePlay, false, StateFreePlayIntro},
      {{308, 508, 287, 309}, 9, 17, 281, 282, 0, true, true, SameMode, false, StateHub},
      {{337, 476, 241, 264}, 11, 19, 281, 236, 0, true, true, SameMode, false, StateSaveGame},
      {{360, 451, 195, 217}, 12, 20, 345, 190, 1, false, false, SameMode, false, StateDance}}},
    {ResultsPassedSet, 4,
     {{{342, 468, 326, 349}, 13, 21, 341, 321, 0, true, true, NextMode, false, StateDance},
      {{305, 508, 281, 303}, 9, 17, 280, 276, 0, true, true, SameMode, false, StateHub},
      {{337, 476, 235, 256}, 11, 19, 280, 230, 0, true, true, SameMode, false, StateSaveGame},
      {{360, 451, 194, 211}, 12, 20, 344, 184, 1, false, false, SameMode, false, StateDance}}},
};
constexpr float OffScreenY = 600.0f;  // where the pictures not in use wait

class Results : public screentest::ScreenTest {
 protected:
  // A fatal failure in the base setup ends this one too, before sounds load. The globals are reset
  // because they outlive a single test.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    LoadUiSounds();
    Progress = ProgressRecord{};
    CurrentVoiceClip = -1;
  }
  // The dance just ended with this outcome, and the results screen's first frame ran.
  static void After(int mode, bool passed, bool passedBefore = false, bool replay = false) {
    // The outcome globals are written before Enter, so that both the entry and the first frame see
    // this dance's result.
    GameMode = mode;
    DancePassed = passed;
    DancePassedBefore = passedBefore;
    ReplayFlag = replay;
    // With no clip recorded beforehand, any other value after the frame comes from this entry to
    // the screen.
    CurrentVoiceClip = -1;
    Enter(StateResults);
    // The point 20,20 lies outside every box in the table, so the first frame hovers over nothing.
    Frame(20, 20);
  }
  static int Centre(int a, int b) { return (a + b) / 2; }
  // An unknown clip yields an empty string, so a failed name comparison reports a mismatch instead
  // of reading a null pointer.
  static const char* VoiceClipName() {
    SoundEntry* entry = FindSound(CurrentVoiceClip);
    return entry ? entry->name : "";
  }
};

// Practice leads to one set whether passed or failed; keep-up is tried both ways because its two
// outcomes lead to different sets.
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
    // Pictures 3 to 6 are the four backgrounds. A passed keep-up, for instance, needs 5 at y 0 and
    // 3, 4 and 6 all at 600, so a background left over from the previous case is caught.
    for (int background = 3; background <= 6; ++background) {
      const bool shown = background == ResultsCases[c.set].background;
      EXPECT_EQ(ObjectY(background), shown ? 0.0f : OffScreenY) << background;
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
    // The comparison skips the first six characters of the clip's path and looks for the rest
    // anywhere in the loaded sound's name.
    EXPECT_NE(std::strstr(VoiceClipName(), c.clip + 6), nullptr) << VoiceClipName();
    StopSound(CurrentVoiceClip);
  }
}

TEST_F(Results, EveryButtonAnswersOnItsEdgesAndNotJustOutside) {
  // Each mode sits at the index of the set it produces, given a pass in every set except the
  // failed one.
  const int modes[ResultsSetCount] = {ModePractice, ModeConcert1, ModeKeepUp, ModeAudition3};
  for (int set = 0; set < ResultsSetCount; ++set) {
    const ResultsSetCase& buttons = ResultsCases[set];
    ASSERT_EQ(buttons.set, set);
    After(modes[set], set != ResultsFailedSet);
    for (size_t i = 0; i < buttons.buttons.size(); ++i) {
      const ResultsCase& b = buttons.buttons[i];
      for (const screentest::BoxPoint& p : screentest::EdgePoints(b.box)) {
        SCOPED_TRACE(testing::Message() << "set " << set << " button " << i << " at " << p.x << "," << p.y);
        // Moving away first clears the previous point's hover; otherwise its roll-over picture
        // could still be in place when an outside point is checked.
        Frame(20, 20);
        Frame(p.x, p.y);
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
  const PixelBox& box = ResultsCases[ResultsFailedSet].buttons[0].box;
  Frame(Centre(box.left, box.right), Centre(box.bottom, box.top));
  EXPECT_TRUE(EffectPlaying(UiGeneralRoll));
  // Ending the first sound means that anything heard on the next frame would have to be a second
  // start.
  FinishSounds();
  Frame(Centre(box.left, box.right), Centre(box.bottom, box.top));
  EXPECT_FALSE(EffectPlaying(UiGeneralRoll));
  // Leaving the box ends the hover, so coming back must play the sound again.
  Frame(20, 20);
  Frame(Centre(box.left, box.right), Centre(box.bottom, box.top));
  EXPECT_TRUE(EffectPlaying(UiGeneralRoll));
}

// Each button from a fresh outcome: what it sets, whether the dance's clips go, and its state.
TEST_F(Results, EachButtonDoesWhatItSaysAndEntersItsState) {
  const int modes[ResultsSetCount] = {ModePractice, ModeConcert1, ModeKeepUp, ModeAudition3};
  for (int set = 0; set < ResultsSetCount; ++set) {
    const ResultsSetCase& buttons = ResultsCases[set];
    for (size_t i = 0; i < buttons.buttons.size(); ++i) {
      const ResultsCase& b = buttons.buttons[i];
      SCOPED_TRACE(testing::Message() << "set " << set << " button " << i);
      // The practice button that opens the first audition sets Unlocked[0]; without this reset the
      // flag would carry over to later buttons.
      Progress = ProgressRecord{};
      ForeignEntries().clear();
      After(modes[set], set != ResultsFailedSet, false, true);  // ReplayFlag left set by the dance
      // A live clip gives LevelUpClip a value other than -1, which makes both releasing and
      // keeping it observable.
      LevelUpClip = AddAndPlaySound(0, FreePlayIntroClip, ChannelDanceVoice, 0);  // one of the dance's clips
      FinishSounds();
      Frame(Centre(b.box.left, b.box.right), Centre(b.box.bottom, b.box.top), true);
      EXPECT_TRUE(EffectPlaying(UiGeneralClick));
      EXPECT_FLOAT_EQ(ObjectY(b.pressPicture), b.y) << "the press picture shows where the roll-over did";
      EXPECT_EQ(ReplayFlag, b.replayFlag);
      EXPECT_EQ(LevelUpClip == -1, b.releasesClips) << "a replay keeps the dance's clips";
      // The expected mode starts as the one danced. NextMode adds one, a value of zero or more
      // replaces it, and SameMode, being -1, does neither.
      int mode = modes[set];
      if (b.mode == NextMode) mode += 1;
      if (b.mode >= 0) mode = b.mode;
      EXPECT_EQ(GameMode, mode);
      if (b.clearsPassed) {
        EXPECT_EQ(DancePassed, 0);
      } else {
        EXPECT_EQ(DancePassed, set != ResultsFailedSet) << "this button keeps the outcome";
      }
      EXPECT_EQ(Progress.Unlocked[0], b.opensAudition1);
      RunUntilStateChanges(20, 20);
      // If ForeignEntries recorded anything, its last element is the state reached; otherwise
      // CurrentState is. Clearing the list for each button keeps an older entry from being taken
      // for this one.
      const int reached = ForeignEntries().empty() ? CurrentState : ForeignEntries().back();
      EXPECT_EQ(reached, b.nextState);
      // Replay buttons keep the clips, so they are released here before the next button sets up
      // its own.
      ReleaseDanceVoiceClips();
    }
  }
}

TEST_F(Results, ContinueAfterTheThirdConcertStartsKeepUpAndIsNotOfferedPastTheLadder) {
  const ResultsCase& next = ResultsCases[ResultsPassedSet].buttons[0];
  ASSERT_EQ(next.mode, NextMode);
  // The centre works out as x 405, y 337, using integer division.
  const int x = Centre(next.box.left, next.box.right), y = Centre(next.box.bottom, next.box.top);
  After(ModeConcert3, true);
  Frame(x, y, true);
  EXPECT_EQ(GameMode, ModeKeepUp);
  // The press has to run out here, or the later check that no press animation is running would see
  // this one.
  RunUntilStateChanges(20, 20);
  // A pass outside the ladder (free play's mode) has no next mode: continue answers nothing.
  After(ModeFreePlay, true);
  // The passed set is still chosen, so the missing answer below comes from the button itself and
  // not from a different set.
  EXPECT_EQ(ResultsSetForOutcome(), ResultsPassedSet);
  Frame(x, y);
  EXPECT_NE(ObjectY(next.rollPicture), next.y);
  Frame(x, y, true);
  EXPECT_FALSE(IsPressAnimationRunning());
  EXPECT_EQ(GameMode, ModeFreePlay);
}

// The box's left edge is 302 and inclusive. Two clicks one pixel apart at the same height show
// that only the edge decides; the second also proves that the screen was accepting clicks.
TEST_F(Results, AClickAtXThreeHundredAndOneOnPracticeAgainDoesNothing) {
  After(ModePractice, true);
  Frame(301, 325, true);
  EXPECT_FALSE(IsPressAnimationRunning());
  Frame(302, 325, true);
  EXPECT_TRUE(IsPressAnimationRunning());
}

}  // namespace
