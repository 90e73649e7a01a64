#include "gameplay/dancer_animation.h"

#include <cstddef>
#include <vector>

#include "gameplay/camera_director.h"
#include "gameplay/dance_state.h"
#include "gameplay/lanes.h"
#include "gameplay/md2_dancers.h"
#include "gameplay/move_table.h"
#include "gameplay/phrase_table.h"
#include "render/dancer_drawing.h"
#include "render/scene_objects.h"
#include "shell/globals.h"

int32_t NextDancerSlot = 0;

int MeshesPerPose(int character) { return character == 3 ? 2 : 1; }

int ChartSlotMove(int slot) {
  if (slot < 0 || slot >= MoveQueueSlots) return 0;
  return MoveQueue.ids[slot];
}

void MoveDisplacement(int move, int bank, float* dx, float* dz) {
  *dx = *dz = 0.0f;
  if (move < 0 || move >= MoveBankSize || bank < 0 || bank >= MoveBankCount) return;
  const MoveRecord& row = MoveTable[move + MoveBankSize * bank];
  *dx = row.endX - row.startX;
  *dz = row.endZ - row.startZ;
}

namespace {

// Frames of animation a in a pack holder, 0 when the holder has no such animation.
int FrameCountOf(LeadDancerObject* holder, int animation, int character) {
  if (!holder || animation < 0) return 0;
  size_t index = static_cast<size_t>(animation) * MeshesPerPose(character);
  const std::vector<int32_t>& counts = holder->model.data.frameCounts;
  return index < counts.size() ? counts[index] : 0;
}

// Steps the lead pack's animation nextAnim frame by frame; atEnd runs whenever the next frame
// passes its last one and returns true to stop stepping for this tick. A move without frames
// in the pack (none loaded) holds.
template <typename AtEnd>
void StepLeadAnimation(Md3AnimState& s, float dt, AtEnd atEnd) {
  if (!s.animating) return;
  s.framePhase += dt * DancerFramesPerSecond;
  LeadDancerObject* holder = GetLeadDancerModel(LeadCharacter);
  while (s.framePhase > 1.0f) {
    StepFrame(s);
    int frames = FrameCountOf(holder, s.nextAnim, LeadCharacter);
    if (frames > 0 && s.nextFrame >= frames && atEnd()) break;
  }
}

int32_t LoiterPause = 0;
float LoiterPauseTime = 0.0f;

}  // namespace

void SetNextAnimation(Md3AnimState& s, int n) {
  s.nextFrame = 0;
  s.nextAnim = n;
}

void SetAnimation(Md3AnimState& s, int slot) {
  s.nextAnim = slot;
  s.nextFrame = 0;
}

void StepFrame(Md3AnimState& s) {
  s.curFrame = s.nextFrame;
  s.nextFrame++;
  s.curAnim = s.nextAnim;
  s.framePhase -= 1.0f;
}

void AdvanceDancer(Md3AnimState& s, float dt) {
  s.framePhase += dt * DancerFramesPerSecond;
  LeadDancerObject* holder = GetLeadDancerModel(LeadCharacter);
  while (s.framePhase >= 1.0f) {
    StepFrame(s);
    s.startedAnim = s.curAnim;
    int frames = FrameCountOf(holder, ChartSlotMove(s.nextAnim), LeadCharacter);
    // A move without frames in the pack (none loaded) holds: the chart does not race ahead.
    if (frames > 0 && s.nextFrame >= frames) {
      NextDancerSlot = s.nextAnim < MoveQueue.length ? s.nextAnim + 1 : 0;
      SetAnimation(s, NextDancerSlot);
    }
  }
}

void AdvancePartner(Md3AnimState& s, float dt, int) {
  StepLeadAnimation(s, dt, [&s]() {
    // The end-of-dance reactions repeat; everything else returns to idle.
    SetNextAnimation(s, s.nextAnim >= 67 && s.nextAnim <= 69 ? s.nextAnim : 0);
    return false;
  });
}

void AdvanceObject(Md3AnimState& s, float dt, int) {
  StepLeadAnimation(s, dt, [&s]() {
    // The lead plays its end animation once and stands still on its last frame.
    NextDancerSlot = 1;
    s.animating = 0;
    SetNextAnimation(s, 0);
    return true;
  });
}

void AdvancePlayerMove(Md3AnimState& s, float dt, int) {
  if (!s.animating || dt == 0.0f) return;
  s.framePhase += dt * DancerFramesPerSecond;
  LeadDancerObject* holder = GetBackupDancerModel(BackupCharacter);
  while (s.framePhase > 1.0f) {
    s.curFrame = s.nextFrame;
    s.curAnim = s.nextAnim;
    s.framePhase -= 1.0f;
    if (s.nextAnim != 0) s.nextFrame++;
    int frames = FrameCountOf(holder, s.nextAnim, BackupCharacter);
    if (s.nextAnim == 0 || s.nextFrame >= frames) {
      NextDancerSlot = 0;
      s.nextAnim = 0;
      s.nextFrame = 0;
    }
  }
}

void AdvanceFixed(Md3AnimState& s, float dt, int) {
  if (!s.animating || dt == 0.0f) return;
  // The loiter dancers share one pause: a loop of 45 frames, then 4 s on frame 0.
  if (LoiterPause) {
    LoiterPauseTime += dt;
    s.curFrame = s.nextFrame = 0;
    if (LoiterPauseTime > 4.0f) LoiterPause = 0;
  }
  s.framePhase += dt * DancerFramesPerSecond;
  while (s.framePhase > 1.0f) {
    StepFrame(s);
    if (s.nextFrame >= 45) {
      LoiterPauseTime = 0.0f;
      LoiterPause = 1;
      SetAnimation(s, 0);
    }
  }
}

bool AnimationStep(int kind, float dt, float* step) {
  *step = dt;
  const bool lead = kind == KindLeadDancer || kind == KindMd2Dancer;
  const bool backup = kind == KindBackupDancer || kind == KindMd2BackupDancer;
  if (!lead && !backup) return true;
  // The dancers hold their first pose through the lead-in and start once the opening move is
  // due; after the song they keep dancing; the back-up dancer also dances in free play.
  const bool dance = CurrentState == StateDance;
  if (dance && DancePhase == PhaseLeadIn) {
    *step = 0.0f;
    return true;
  }
  return (dance && StateTime > OpeningMoveTime) || DancePhase == PhaseAfterSong ||
         (backup && CurrentState == StateFreePlay);
}

namespace {

Md3AnimState& ModelOf(SceneObject* object) { return static_cast<Md3DancerObject*>(object)->model; }

void AnimateLeadDancer(SceneObject* object, float dt) {
  if (DancePhase == PhaseAfterSong) {
    AdvanceObject(ModelOf(object), dt, object->id);
  } else {
    AdvanceDancer(ModelOf(object), dt);
  }
}

void AnimateBackupDancer(SceneObject* object, float dt) { AdvancePartner(ModelOf(object), dt, object->id); }

void AnimateFreePlayDancer(SceneObject* object, float dt) { AdvancePlayerMove(ModelOf(object), dt, object->id); }
void AnimateLoiterDancer(SceneObject* object, float dt) { AdvanceFixed(ModelOf(object), dt, object->id); }

}  // namespace

void InstallDancerHooks() {
  SetKindAnimator(KindCamera, AnimateDanceCamera);
  SetKindAnimator(KindMd2Dancer, AnimateMd2Dancer);
  SetKindAnimator(KindMd2BackupDancer, AnimateMd2BackupDancer);
  SetKindAnimator(KindMd2FreePlayDancer, AnimateMd2FreePlayDancer);
  SetKindAnimator(KindLeadDancer, AnimateLeadDancer);
  SetKindAnimator(KindBackupDancer, AnimateBackupDancer);
  SetKindAnimator(KindFreePlayDancer, AnimateFreePlayDancer);
  SetKindAnimator(KindLoiterDancer, AnimateLoiterDancer);
  SetSlotMoveLookup(ChartSlotMove);
}
