#include "gameplay/dancer_animation.h"

#include <cstddef>
#include <vector>

#include "frontend/progress.h"
#include "gameplay/dance_state.h"
#include "gameplay/lanes.h"
#include "gameplay/phrase_table.h"
#include "render/dancer_drawing.h"
#include "render/scene_objects.h"

int32_t NextDancerSlot = 0;

int MeshesPerPose(int character) { return character == 3 ? 2 : 1; }

namespace {

// A chart slot kept inside the queue, so a stray animation number never reads past it.
int SlotMove(int slot) {
  if (slot < 0 || slot >= MoveQueueSlots) return 0;
  return MoveQueue.ids[slot];
}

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
    s.StepFrame();
    int frames = FrameCountOf(holder, s.nextAnim, LeadCharacter);
    if (frames > 0 && s.nextFrame >= frames && atEnd()) break;
  }
}

}  // namespace

void Md3AnimState::Clear() { *this = Md3AnimState(); }

void Md3AnimState::SetNextAnimation(int n) {
  nextFrame = 0;
  nextAnim = n;
}

void Md3AnimState::SetAnimation(int slot) {
  nextAnim = slot;
  nextFrame = 0;
  // The partner's mirror and reactions, the side step and the camera director are added by the
  // dance's animation work.
}

void Md3AnimState::StepFrame() {
  curFrame = nextFrame;
  nextFrame++;
  curAnim = nextAnim;
  framePhase -= 1.0f;
}

void Md3AnimState::AdvanceDancer(float dt) {
  framePhase += dt * DancerFramesPerSecond;
  LeadDancerObject* holder = GetLeadDancerModel(LeadCharacter);
  while (framePhase >= 1.0f) {
    StepFrame();
    startedAnim = curAnim;
    int frames = FrameCountOf(holder, SlotMove(nextAnim), LeadCharacter);
    // A move without frames in the pack (none loaded) holds: the chart does not race ahead.
    if (frames > 0 && nextFrame >= frames) {
      NextDancerSlot = nextAnim < MoveQueue.length ? nextAnim + 1 : 0;
      SetAnimation(NextDancerSlot);
    }
  }
}

void Md3AnimState::AdvancePartner(float dt, int) {
  StepLeadAnimation(*this, dt, [this]() {
    // The end-of-dance reactions repeat; everything else returns to idle.
    SetNextAnimation(nextAnim >= 67 && nextAnim <= 69 ? nextAnim : 0);
    return false;
  });
}

void Md3AnimState::AdvanceObject(float dt, int) {
  StepLeadAnimation(*this, dt, [this]() {
    // The lead plays its end animation once and stands still on its last frame.
    NextDancerSlot = 1;
    animating = 0;
    SetNextAnimation(0);
    return true;
  });
}

void Md3AnimState::AdvancePlayerMove(float dt, int) {
  // Composing, recording and the floor wrap are added by the free-play animation work; until
  // then the dancer plays its animation to the end and returns to idle.
  if (!animating || dt == 0.0f) return;
  framePhase += dt * DancerFramesPerSecond;
  LeadDancerObject* holder = GetBackupDancerModel(BackupCharacter);
  while (framePhase > 1.0f) {
    curFrame = nextFrame;
    curAnim = nextAnim;
    framePhase -= 1.0f;
    if (nextAnim != 0) nextFrame++;
    int frames = FrameCountOf(holder, nextAnim, BackupCharacter);
    if (nextAnim == 0 || nextFrame >= frames) {
      NextDancerSlot = 0;
      nextAnim = 0;
      nextFrame = 0;
    }
  }
}

namespace {
int32_t LoiterPause = 0;
float LoiterPauseTime = 0.0f;
}  // namespace

void Md3AnimState::AdvanceFixed(float dt, int) {
  if (!animating || dt == 0.0f) return;
  // The loiter dancers share one pause: a loop of 45 frames, then 4 s on frame 0.
  if (LoiterPause) {
    LoiterPauseTime += dt;
    curFrame = nextFrame = 0;
    if (LoiterPauseTime > 4.0f) LoiterPause = 0;
  }
  framePhase += dt * DancerFramesPerSecond;
  while (framePhase > 1.0f) {
    StepFrame();
    if (nextFrame >= 45) {
      LoiterPauseTime = 0.0f;
      LoiterPause = 1;
      SetAnimation(0);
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
