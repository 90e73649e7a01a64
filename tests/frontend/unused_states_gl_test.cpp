// The ten states no screen leads to, entered directly: the mode intros pass on to the dance in
// their first frame with their mode set and their voice clip still playing; the placeholders
// leave by a click in their bottom-right corner only.
#include <string>

#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "tests/support/screen_harness.h"

namespace {

class NeverEntered : public screentest::ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScreenTest::SetUp());
    LoadUiSounds();
  }
};

// The eight intros as the player would meet them: the mode each starts, its spoken clip, and
// whether the crowd cheers from the start.
struct IntroCase {
  int state, mode;
  const char* clip;
  bool crowd;
};
const IntroCase Intros[] = {
    {StateAudition1Intro, ModeAudition1, "A1_new_in.wav", false},
    {StateAudition2Intro, ModeAudition2, "A2_new_in.wav", false},
    {StateAudition3Intro, ModeAudition3, "A3_new_in.wav", false},
    {StateConcert1Intro, ModeConcert1, "C1_new_in.wav", true},
    {StateConcert2Intro, ModeConcert2, "c2_new_in.wav", true},
    {StateConcert3Intro, ModeConcert3, "c3_new_in.wav", true},
    {StateKeepUpIntro, ModeKeepUp, "zlv_new_in.wav", true},
    {StatePracticeIntro, ModePractice, "prac_new_in.wav", false},
};

TEST_F(NeverEntered, EachIntroShowsItsPictureForOneFrameAndStartsItsModesDance) {
  for (const IntroCase& screen : Intros) {
    SCOPED_TRACE(screen.state);
    ForeignEntries().clear();
    CheerSoundId = -1;
    GameMode = -1;
    Enter(screen.state);
    EXPECT_TRUE(Visible(1)) << "the background";
    EXPECT_FALSE(Visible(2)) << "no cursor";
    ASSERT_NE(CurrentVoiceClip, -1);
    EXPECT_TRUE(IsSoundPlaying(CurrentVoiceClip));
    ASSERT_NE(FindSound(CurrentVoiceClip), nullptr);
    EXPECT_NE(std::string(FindSound(CurrentVoiceClip)->name).find(std::string("zelvane//") + screen.clip),
              std::string::npos)
        << FindSound(CurrentVoiceClip)->name;
    EXPECT_EQ(CheerSoundId != -1 && IsSoundPlaying(CheerSoundId), screen.crowd) << "the crowd of the concerts";
    Frame(400, 300);
    EXPECT_EQ(GameMode, screen.mode);
    ASSERT_EQ(ForeignEntries().size(), 1u);
    EXPECT_EQ(ForeignEntries()[0], StateDance);
    EXPECT_TRUE(IsSoundPlaying(CurrentVoiceClip)) << "the intro clip plays on into the dance";
    StopSound(CurrentVoiceClip);
    StopSound(CheerSoundId);
  }
}

// A click at each point in the dressing room and the configure screen: only the corner (x from
// 619, y up to 95) leads on.
TEST_F(NeverEntered, ThePlaceholdersLeaveByTheirCornerOnly) {
  struct Point {
    int x, y;
    bool leaves;
  };
  const Point points[] = {{619, 95, true}, {800, 0, true}, {700, 50, true}, {618, 50, false}, {700, 96, false}};
  for (int state : {StateDressingRoom, StateConfigure}) {
    for (const Point& p : points) {
      SCOPED_TRACE(testing::Message() << state << " at " << p.x << "," << p.y);
      ForeignEntries().clear();
      Enter(state);
      EXPECT_TRUE(Visible(2)) << "the cursor shows";
      FinishSounds();
      Frame(p.x, p.y, true);
      const bool left = CurrentState != state || !ForeignEntries().empty();
      EXPECT_EQ(left, p.leaves);
      if (!p.leaves) continue;
      if (state == StateDressingRoom) {
        EXPECT_EQ(CurrentState, StateHub);
        EXPECT_TRUE(EffectPlaying(UiGeneralClick));
      } else {
        ASSERT_FALSE(ForeignEntries().empty());
        EXPECT_EQ(ForeignEntries().back(), StateOptions);
        EXPECT_FALSE(EffectPlaying(UiGeneralClick)) << "no click sound on the way to the options";
      }
    }
  }
}

}  // namespace
