// The dancers' animation: the frame clock and frame steps, root motion and its commits, the
// stage clamp, the partner's reactions to each verdict, and the ends of a dance.
#include <gtest/gtest.h>

#include "gameplay/dance_state.h"
#include "gameplay/dancer_animation.h"
#include "render/dancer_drawing.h"
#include "gameplay/phrase_table.h"
#include "render/scene_objects.h"
#include "shell/game_state.h"

// The animation record at the head of every MD3 model: 20 frames a second, and the next
// animation taking over at the end of the current one, timed by the lead's pack.
TEST(Md3AnimState, FramesStepTwentyTimesASecondAndAnimationsEnd) {
  auto* holder = new LeadDancerObject;
  holder->kind = KindDancerPack;
  holder->model.data.frameCounts = {6, 4, 4};
  holder->model.data.meshCount = 3;
  holder->model.data.meshes.resize(3);
  LeadCharacter = 0;
  LeadDancerModels[0] = holder;

  // One frame step per 1/20 s: animation 2 runs frames 0 to 3, then idle 0 takes over.
  Md3Model partner;
  partner.animating = 1;
  SetNextAnimation(partner, 2);
  const int expected[][2] = {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {0, 0}, {0, 1}};
  for (const auto& e : expected) {
    AdvancePartner(partner, 0.0501f, 4);
    EXPECT_EQ(partner.curAnim, e[0]);
    EXPECT_EQ(partner.curFrame, e[1]);
  }
  // At 60 frames a second the dancer steps every third frame.
  Md3Model slow;
  slow.animating = 1;
  SetNextAnimation(slow, 1);
  slow.nextFrame = 1;
  int calls = 0;
  while (slow.curFrame == 0 && calls < 10) {
    AdvancePartner(slow, 1.0f / 60.0f, 4);
    ++calls;
  }
  EXPECT_GE(calls, 3);
  EXPECT_LE(calls, 4);

  Md3Model frozen;
  frozen.animating = 0;
  AdvancePartner(frozen, 1.0f, 4);
  EXPECT_EQ(frozen.curFrame, 0);
  EXPECT_EQ(frozen.framePhase, 0.0f);

  LeadDancerModels.erase(0);
  delete holder;
}

TEST(DanceFrame, DancersAnimateOnlyWhenTheDanceLetsThem) {
  const int32_t savedState = CurrentState, savedPhase = DancePhase;
  const float savedTime = StateTime, savedOpening = OpeningMoveTime;
  OpeningMoveTime = 2.0f;
  const struct {
    int kind, state, phase;
    float time;
    bool animates;
    float step;
  } cases[] = {
      {KindLeadDancer, StateDance, PhaseLeadIn, 4.0f, true, 0.0f},  // holds its first pose
      {KindBackupDancer, StateDance, PhaseLeadIn, 4.0f, true, 0.0f},
      {KindLeadDancer, StateDance, PhaseDancing, 2.0f, false, 0.0f},  // not strictly past
      {KindLeadDancer, StateDance, PhaseDancing, 2.01f, true, 0.1f},
      {KindMd2Dancer, StateDance, PhaseDancing, 1.0f, false, 0.0f},
      {KindLeadDancer, StateResults, PhaseAfterSong, 0.0f, true, 0.1f},  // the phase outlives the dance
      {KindLeadDancer, StateFreePlay, PhaseDancing, 9.0f, false, 0.0f},
      {KindBackupDancer, StateFreePlay, PhaseDancing, 0.0f, true, 0.1f},
      {KindMd2BackupDancer, StateFreePlay, PhaseLeadIn, 0.0f, true, 0.1f},
      {KindBackupDancer, StateHub, PhaseDancing, 9.0f, false, 0.0f},
      {KindFreePlayDancer, StateHub, PhaseLeadIn, 0.0f, true, 0.1f},  // never gated
      {KindLoiterDancer, StateDance, PhaseLeadIn, 0.0f, true, 0.1f},
      {KindCamera, StateDance, PhaseLeadIn, 0.0f, true, 0.1f},
  };
  for (const auto& c : cases) {
    CurrentState = c.state;
    DancePhase = c.phase;
    StateTime = c.time;
    float step = -1.0f;
    const bool animates = AnimationStep(c.kind, 0.1f, &step);
    EXPECT_EQ(animates, c.animates) << "kind " << c.kind << " state " << c.state << " t " << c.time;
    if (animates) {
      EXPECT_FLOAT_EQ(step, c.step) << "kind " << c.kind;
    }
  }
  CurrentState = savedState;
  DancePhase = savedPhase;
  StateTime = savedTime;
  OpeningMoveTime = savedOpening;
}

