// Menu buttons: the press and roll-over flip-books step by step on the state clock, the range
// functions, and the interface sound triggers on a silent mixer.
#include "frontend/menu_buttons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "audio/sound_layer.h"
#include "audio/sound_manager.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "tests/support/paths.h"
#include "tests/support/silent_sound.h"
#include "tests/support/wave_files.h"

namespace {

const bool kDummyAudio = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;

std::vector<int> entered;
void RecordEnter() { entered.push_back(CurrentState); }
EnterHandler recordingEnters[GameStateCount];
FrameHandler noFrames[GameStateCount];

// A menu scene of bare screen sprites 0..count-1, all visible; no textures.
void MakeScene(int count) {
  for (int id = 0; id < count; ++id) {
    auto* sprite = new SpriteObject();
    sprite->kind = KindSprite;
    sprite->id = id;
    sprite->mode = SpriteScreen;
    ASSERT_TRUE(RegisterObject(sprite));
  }
}

bool Visible(int id) { return GetObject(id) && GetObject(id)->visible; }
std::vector<int> VisibleIn(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id)
    if (Visible(id)) ids.push_back(id);
  return ids;
}

class MenuButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& e : recordingEnters) e = RecordEnter;
    UseStateHandlersForTest(recordingEnters, noFrames);
    entered.clear();
    ClearScene();
    ResetMenuAnimations();
    StateTime = 0.0f;
    MakeScene(40);
  }
  void TearDown() override {
    ClearScene();
    ResetMenuAnimations();
    UseStateHandlersForTest(nullptr, nullptr);
    CurrentState = StateLoading;
  }
  // One frame of dt through the shared opening steps of a menu frame handler.
  bool Frame(float dt) { return StepMenuFrame(dt); }
};

TEST_F(MenuButtons, RangeFunctionsSetEveryObjectOfTheRangeAndNothingWhenReversed) {
  HideObjectRange(5, 14);
  EXPECT_EQ(VisibleIn(4, 15), (std::vector<int>{4, 15}));
  ShowObjectRange(7, 8);
  EXPECT_EQ(VisibleIn(5, 14), (std::vector<int>{7, 8}));
  HideObjectRange(8, 7);  // first > last: nothing
  EXPECT_TRUE(Visible(7) && Visible(8));
  HideObjectRange(38, 45);  // ids past the scene are passed over
  EXPECT_FALSE(Visible(39));
}

TEST_F(MenuButtons, PressFlipBookShowsEveryPictureOnceAndChangesStateAfterTheLast) {
  HideObjectRange(7, 17);
  CurrentState = StateLoadScreen;
  StartPressAnimation(ButtonPress(7, StateHub));  // pictures 8..17
  ASSERT_TRUE(IsPressAnimationRunning());
  EXPECT_EQ(VisibleIn(7, 17), (std::vector<int>{8}));

  // Frames of 1/60 s: each picture holds for at least 0.05 s, the state changes in the frame
  // that hides picture 17, ten steps after the start.
  std::vector<int> shown;
  int frames = 0;
  float changedAt = -1.0f;
  while (entered.empty() && frames < 200) {
    const float before = StateTime;
    EXPECT_TRUE(Frame(1.0f / 60.0f));
    ++frames;
    if (!entered.empty()) {
      changedAt = before + 1.0f / 60.0f;
      break;
    }
    std::vector<int> now = VisibleIn(7, 17);
    ASSERT_LE(now.size(), 1u);
    if (!now.empty() && (shown.empty() || shown.back() != now[0])) shown.push_back(now[0]);
  }
  EXPECT_EQ(shown, (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
  ASSERT_EQ(entered, (std::vector<int>{StateHub}));
  EXPECT_FALSE(IsPressAnimationRunning());
  EXPECT_GE(changedAt, 0.5f);
  EXPECT_LT(changedAt, 0.5f + 10 * (1.0f / 60.0f) + 1e-4f);
}

TEST_F(MenuButtons, StepIsTakenOnlyStrictlyAfterTheNextStepTime) {
  HideObjectRange(18, 28);
  StartPressAnimation(PressAnimation{19, 20, StateHub});
  StateTime = 0.05f;  // exactly the next-step time: no step
  UpdatePressAnimation();
  EXPECT_EQ(VisibleIn(18, 28), (std::vector<int>{19}));
  StateTime = 0.0501f;
  UpdatePressAnimation();
  EXPECT_EQ(VisibleIn(18, 28), (std::vector<int>{20}));
  StateTime = 0.1002f;  // picture 20 hidden, then the state change
  UpdatePressAnimation();
  EXPECT_EQ(entered, (std::vector<int>{StateHub}));
}

TEST_F(MenuButtons, StepMenuFrameAddsDtAndOwnsTheFrameOnlyWhileAPressRuns) {
  EXPECT_FALSE(Frame(0.25f));
  EXPECT_FLOAT_EQ(StateTime, 0.25f);
  StartPressAnimation(ButtonPress(29, StateLoadScreen));
  EXPECT_TRUE(Frame(0.01f));
  EXPECT_FLOAT_EQ(StateTime, 0.26f);
}

TEST_F(MenuButtons, ASecondStartDuringThePressIsNotSeenByTheScreenPattern) {
  // The screens call StartPressAnimation only when no flip-book runs (StepMenuFrame returned
  // false): the click of the second button is never looked at.
  HideObjectRange(7, 39);
  StartPressAnimation(ButtonPress(7, StateHub));
  for (int i = 0; i < 200 && entered.empty(); ++i) {
    if (!Frame(1.0f / 60.0f)) StartPressAnimation(ButtonPress(29, StateQuiz));
  }
  EXPECT_EQ(entered, (std::vector<int>{StateHub}));
}

TEST_F(MenuButtons, HoverFlipBookAdvancesToItsLastPictureAndHoldsIt) {
  HideObjectRange(1, 39);
  const ObjectRange ranges[] = {{1, 15}, {20, 20}};
  std::vector<int> shown;
  for (int frame = 0; frame < 120; ++frame) {
    StateTime += 1.0f / 60.0f;
    UpdateHoverAnimation(ranges, 0);
    std::vector<int> now = VisibleIn(1, 39);
    ASSERT_EQ(now.size(), 1u);
    if (shown.empty() || shown.back() != now[0]) shown.push_back(now[0]);
  }
  std::vector<int> expected;
  for (int id = 1; id <= 15; ++id) expected.push_back(id);
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(Visible(15));

  // Straight onto the other item: its first picture at once, the old one hidden.
  StateTime += 1.0f / 60.0f;
  UpdateHoverAnimation(ranges, 1);
  EXPECT_EQ(VisibleIn(1, 39), (std::vector<int>{20}));
  // Off every item: nothing shown; back on item 1 restarts it.
  UpdateHoverAnimation(ranges, -1);
  EXPECT_TRUE(VisibleIn(1, 39).empty());
  EXPECT_EQ(MenuAnimation.hoverItem, 1);
  UpdateHoverAnimation(ranges, 1);
  EXPECT_EQ(VisibleIn(1, 39), (std::vector<int>{20}));
}

TEST_F(MenuButtons, PressStartHidesTheRollOverPicture) {
  HideObjectRange(7, 17);
  const ObjectRange ranges[] = {ButtonRollRange(7)};
  UpdateHoverAnimation(ranges, 0);
  EXPECT_TRUE(Visible(7));
  StartPressAnimation(ButtonPress(7, StateHub));
  EXPECT_EQ(VisibleIn(7, 17), (std::vector<int>{8}));
}

TEST_F(MenuButtons, ResetForgetsTheHoverWithoutTouchingObjects) {
  HideObjectRange(1, 39);
  const ObjectRange ranges[] = {{3, 3}};
  StartPressAnimation(ButtonPress(7, StateHub));
  UpdateHoverAnimation(ranges, 0);
  ResetMenuAnimations();
  EXPECT_FALSE(IsPressAnimationRunning());
  EXPECT_EQ(MenuAnimation.hoverItem, -1);
  EXPECT_EQ(MenuAnimation.hoverObjectId, -1);
  EXPECT_EQ(MenuAnimation.hoverObject, nullptr);
  EXPECT_TRUE(Visible(3));  // nothing was hidden by the reset
}

TEST_F(MenuButtons, HoverObjectOfAClearedSceneIsNeverWrittenThrough) {
  // The sanitizer build catches a write into the deleted object.
  const ObjectRange ranges[] = {{3, 3}};
  UpdateHoverAnimation(ranges, 0);
  ClearScene();  // the object is gone; the record still names it until the next reset
  SetHoverObject(nullptr);
  EXPECT_EQ(MenuAnimation.hoverObject, nullptr);
  MakeScene(5);
  HideObjectRange(0, 4);
  SetHoverObject(GetObject(4));
  EXPECT_EQ(VisibleIn(0, 4), (std::vector<int>{4}));
}

TEST(MenuBoxes, BoxesAreInclusiveWholePixelsAndTheFirstMatchWins) {
  const PixelBox boxes[] = {{706, 769, 548, 567}, {700, 800, 540, 570}};
  struct Case {
    int x, y, item;
  } cases[] = {
      {706, 548, 0}, {769, 567, 0}, {705, 548, 1}, {770, 560, 1}, {706, 547, 1}, {706, 571, -1}, {0, 0, -1},
  };
  for (const Case& c : cases) {
    MouseX = c.x;
    MouseY = c.y;
    EXPECT_EQ(FindBoxItem(boxes, 2), c.item) << c.x << "," << c.y;
  }
  EXPECT_EQ(ButtonRollRange(42).first, 42);
  EXPECT_EQ(ButtonRollRange(42).last, 42);
  const PressAnimation p = ButtonPress(42, StateLoadScreen);
  EXPECT_EQ(p.first, 43);
  EXPECT_EQ(p.last, 52);
  EXPECT_EQ(p.nextState, StateLoadScreen);
}

// The triggers over the real sound manager: effects loaded from a media root of wave clips.
class UiSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kDummyAudio);
    ASSERT_TRUE(folder.Enter(""));
    const std::vector<uint8_t> clip = testsupport::MakeWave16(44100, 1, testsupport::RampSamples(441));
    for (const char* name : UiSoundNames)
      ASSERT_TRUE(testsupport::WriteFileBytes(folder.Path() + "/media/data/audio/SFX/" + name + ".wav", clip));
    ASSERT_NO_FATAL_FAILURE(testsupport::StartSilentSound());
    testsupport::UseMediaRootSettings(folder.Path() + "/tanzora.cfg", folder.Path() + "/media/");
    LoadUiSounds();
    RollPlayed = QuizAnswerRollPlayed = QuizNextRollPlayed = 0;
    LastHubButton = 0;
  }
  void TearDown() override {
    testsupport::StopSilentSound();
    for (int& id : UiSoundIds) id = -1;
    ASSERT_TRUE(folder.Leave());
  }
  static void Finish() {
    MixSoundSystem(44100);  // every clip has ended
    UpdateSounds();
  }
  testsupport::TestFolder folder;
};

TEST_F(UiSounds, AllNineteenEffectsLoadInTheirOrder) {
  for (int i = 0; i < UiSoundCount; ++i) {
    ASSERT_NE(UiSoundIds[i], -1) << UiSoundNames[i];
    EXPECT_NE(std::string(FindSound(UiSoundIds[i])->name).find(UiSoundNames[i]), std::string::npos);
  }
}

TEST_F(UiSounds, EachRollTriggerPlaysOncePerHoverOnTheRollOverChannel) {
  struct Case {
    const char* name;
    void (*trigger)();
    int sound;
    int32_t* flag;
  } cases[] = {
      {"general", PlayGeneralRoll, UiGeneralRoll, &RollPlayed},
      {"hub", PlayHubRoll, UiHubRoll, &RollPlayed},
      {"portrait", PlayPortraitRoll, UiPortraitRoll, &RollPlayed},
      {"arrow", PlayArrowRoll, UiArrowRoll, &RollPlayed},
      {"quiz answer", PlayQuizAnswerRoll, UiQuizAnswerRoll, &QuizAnswerRollPlayed},
      {"quiz next", PlayQuizNextRoll, UiQuizNextRoll, &QuizNextRollPlayed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *c.flag = 0;
    c.trigger();
    EXPECT_TRUE(IsSoundPlaying(UiSoundIds[c.sound]));
    EXPECT_EQ(*c.flag, 1);
    EXPECT_EQ(Channels[ChannelRollover].queue.back(), UiSoundIds[c.sound]);
    Finish();
    c.trigger();  // same hover: flag still set, no new play
    EXPECT_FALSE(IsSoundPlaying(UiSoundIds[c.sound]));
    *c.flag = 0;  // a frame on no item
    c.trigger();
    EXPECT_TRUE(IsSoundPlaying(UiSoundIds[c.sound]));
    Finish();
  }
}

TEST_F(UiSounds, APlayingEffectIsNotRestartedAndTheFlagIsSetAnyway) {
  PlayGeneralClick();
  const int click = UiSoundIds[UiGeneralClick];
  ASSERT_TRUE(IsSoundPlaying(click));
  MixSoundSystem(200);  // part-way through the clip
  const size_t queued = Channels[ChannelClick].queue.size();
  PlayGeneralClick();
  EXPECT_EQ(Channels[ChannelClick].queue.size(), queued);  // no second play

  PlayGeneralRoll();
  RollPlayed = 0;
  PlayGeneralRoll();  // still playing: not restarted, yet the hover counts it
  EXPECT_EQ(RollPlayed, 1);
  EXPECT_EQ(Channels[ChannelRollover].queue.size(), 1u);
}

TEST_F(UiSounds, HubRollOnNewButtonPlaysOnEveryChangeOfButton) {
  const int roll = UiSoundIds[UiGeneralRoll];
  LastHubButton = 3;
  PlayRollOnNewButton(3);
  EXPECT_FALSE(IsSoundPlaying(roll));
  PlayRollOnNewButton(4);
  EXPECT_TRUE(IsSoundPlaying(roll));
  EXPECT_EQ(LastHubButton, 3);  // the hub records it itself
  Finish();
  LastHubButton = 4;
  PlayRollOnNewButton(5);
  EXPECT_TRUE(IsSoundPlaying(roll));
}

TEST_F(UiSounds, ClickTriggersPlayOnTheClickChannel) {
  PlayHubClick();
  EXPECT_TRUE(IsSoundPlaying(UiSoundIds[UiHubClick]));
  EXPECT_EQ(Channels[ChannelClick].queue.back(), UiSoundIds[UiHubClick]);
  Finish();
  PlayGeneralClick();
  EXPECT_TRUE(IsSoundPlaying(UiSoundIds[UiGeneralClick]));
}

}  // namespace
