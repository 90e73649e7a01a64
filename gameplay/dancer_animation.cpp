/*
 * Moves the MD3 dancers frame by frame and turns finished moves into new places on the stage. The
 * animators add dt to a record's frame phase, and whole frames are taken off it step by step; at
 * the end of an animation the next one is queued from frame 0. The following step finds the
 * current frame above the next one and commits the old move's displacement. While the lead dances,
 * its record holds chart slots; the partner's, the after-song lead's and the free-play dancer's
 * hold move ids, so only the first goes through ChartSlotMove.
 */
#include "gameplay/dancer_animation.h"

#include <cstddef>
#include <vector>

#include "gameplay/camera_director.h"
#include "gameplay/dance_recording.h"
#include "gameplay/dance_state.h"
#include "gameplay/free_play_state.h"
#include "gameplay/judge.h"
#include "gameplay/lanes.h"
#include "gameplay/md2_dancers.h"
#include "gameplay/move_table.h"
#include "gameplay/phrase_table.h"
#include "render/dance_camera.h"
#include "render/dancer_drawing.h"
#include "render/scene_objects.h"
#include "shell/globals.h"

int32_t NextDancerSlot = 0;

int MeshesPerPose(int character) { return character == 3 ? 2 : 1; }

// The lead's curAnim and nextAnim are slots during the dance, so frame counts and displacements
// must be looked up through this and not with the slot itself.
int ChartSlotMove(int slot) {
  if (slot < 0 || slot >= MoveQueueSlots) return 0;
  return MoveQueue.ids[slot];
}

void MoveDisplacement(int move, int bank, float* dx, float* dz) {
  *dx = *dz = 0.0f;
  if (move < 0 || move >= MoveBankSize || bank < 0 || bank >= MoveBankCount) return;
  // The table is flat, one bank of MoveBankSize rows after another, so the same move in bank 2
  // lies two bank sizes further on.
  const MoveRecord& row = MoveTable[move + MoveBankSize * bank];
  *dx = row.endX - row.startX;
  *dz = row.endZ - row.startZ;
}

int32_t LoiterPause = 0;
float LoiterPauseTime = 0.0f;

namespace {

// Frames of animation a in a pack holder, 0 when the holder has no such animation.
int FrameCountOf(LeadDancerObject* holder, int animation, int character) {
  if (!holder || animation < 0) return 0;
  // Counts are stored per mesh, so a two-mesh character needs the doubled index: its animation 10
  // starts at mesh 20, where other characters have it at 10.
  size_t index = static_cast<size_t>(animation) * MeshesPerPose(character);
  const std::vector<int32_t>& counts = holder->model.data.frameCounts;
  return index < counts.size() ? counts[index] : 0;
}

int LeadFrames(int move) { return FrameCountOf(GetLeadDancerModel(LeadCharacter), move, LeadCharacter); }

// The banks of the displacements: character 3 shares another body's root motion.
int LeadBank() { return LeadCharacter == 3 ? 0 : LeadCharacter; }
// Character 3 borrows bank 1 after the song but bank 0 during it, so the two helpers can't be
// merged.
int LeadAfterSongBank() { return LeadCharacter == 3 ? 1 : LeadCharacter; }
int BackupBank() { return BackupCharacter == 3 ? 0 : BackupCharacter; }

}  // namespace

int FramesOfAnimation(LeadDancerObject* holder, int animation, int character) {
  return FrameCountOf(holder, animation, character);
}

// The move started at s.base, so its end is measured from there and not from where the object
// stands now. Only x and z change, and nothing happens when the object isn't an MD3 dancer.
void CommitMove(Md3AnimState& s, int objectId, int move, int bank, bool clamp) {
  Md3DancerObject* dancer = DancerObject(objectId);
  if (!dancer) return;
  float dx = 0.0f, dz = 0.0f;
  MoveDisplacement(move, bank, &dx, &dz);
  dancer->position.x = s.base.x + dx * DancerModelScale;
  // Model z runs against world z: a displacement of 100 model units moves the dancer 3.5 units
  // towards negative z.
  dancer->position.z = s.base.z - dz * DancerModelScale;
  if (clamp) ClampToStage(s, objectId, dancer->position);
  // Taken after the clamp, so the next move starts from the place the dancer was really given.
  s.base = dancer->position;
}

namespace {

// The partner copies the lead's frame phase so the two step in time.
void PartnerTakes(Md3AnimState& lead, int move) {
  if (Md3AnimState* partner = PartnerState()) {
    SetNextAnimation(*partner, move);
    partner->framePhase = lead.framePhase;
  }
}

void PartnerKeepsStep(const Md3AnimState& lead) {
  if (Md3AnimState* partner = PartnerState()) partner->framePhase = lead.framePhase;
}

// Where a dancer's move ends, on the floor: its position (or base) plus the move's displacement.
Vector3 EndPoint(Vector3 from, int move, int bank) {
  float dx = 0.0f, dz = 0.0f;
  MoveDisplacement(move, bank, &dx, &dz);
  return Vector3{from.x + dx * DancerModelScale, 0.0f, from.z - dz * DancerModelScale};
}

}  // namespace

Md3DancerObject* DancerObject(int id) {
  SceneObject* object = GetObject(id);
  return DancerAnimState(object) ? static_cast<Md3DancerObject*>(object) : nullptr;
}

Md3DancerObject* LeadDancer() {
  SceneObject* object = GetObject(LeadDancerId);
  return object && object->kind == KindLeadDancer ? static_cast<Md3DancerObject*>(object) : nullptr;
}

Md3DancerObject* PartnerDancer() {
  SceneObject* object = GetObject(BackupDancerId);
  return object && object->kind == KindBackupDancer ? static_cast<Md3DancerObject*>(object) : nullptr;
}

Md3AnimState* PartnerState() {
  Md3DancerObject* partner = PartnerDancer();
  return partner ? &partner->model : nullptr;
}

float Distance3(Vector3 a, Vector3 b) { return LengthVector3(SubVector3(a, b)); }

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p) {
  // Example: with a = (0,0,0), b = (4,0,0) and p = (1,0,3), d is 4 and the projection t is 1,
  // giving (1,0,0). A t outside 0 to d falls beyond an end and returns that end.
  const float d = Distance3(a, b);
  // A move without displacement has no direction: its whole path is a.
  if (!(d > 0.0f)) return a;
  const Vector3 v = NormalizeVector3(SubVector3(b, a));
  const float t = DotVector3(v, SubVector3(p, a));
  if (t <= 0.0f) return a;
  if (t >= d) return b;
  return AddVector3(a, MulVector3(v, t));
}

void SetNextAnimation(Md3AnimState& s, int n) {
  s.nextFrame = 0;
  s.nextAnim = n;
}

void SetAnimation(Md3AnimState& s, int slot) {
  // Set before anything else, because AvoidPartner below reads the lead's new slot to find where
  // its path will end.
  s.nextAnim = slot;
  s.nextFrame = 0;
  if (JudgedMove == 0 && DancePhase == PhaseDancing) {
    // A failure, or a move's natural end between verdicts: the partner reacts by the length of
    // the lead's next move.
    switch (LeadFrames(ChartSlotMove(slot))) {
      // The cases are lengths in frames at 20 per second: a next move of 60 frames lasts 3 s and
      // sends the partner to idle, one of 30 lasts 1.5 s and gets the short reaction. Any other
      // length leaves the partner's animation alone and only aligns its phase.
      case 60: PartnerTakes(s, MoveIdle); break;
      case 30: PartnerTakes(s, MoveReactShort); break;
      case 45: PartnerTakes(s, MoveReactMedium); break;
      case 75: PartnerTakes(s, MoveReactLong); break;
      default: PartnerKeepsStep(s); break;
    }
    AvoidPartner(s);
  } else if (JudgedMove > 0 && JudgeResult != JudgeNone) {
    PartnerTakes(s, JudgedMove);
    if (JudgeResult == JudgeFreestyle) AvoidPartner(s);
  }
  // Comes after the branches above, so in a scheduled finale the judged move replaces whatever
  // reaction or side step they gave the partner.
  if (FinaleState == FinaleScheduled) PartnerTakes(s, JudgedMove);
  if (CurrentState != StateDancerChooser && FinaleState == FinaleOff) ChooseCameraShot();
}

// Compares paths on the floor only, with y at 0. Example: the lead goes from x 2.5 to 0.4 while
// the partner stays at -1.2, both at the same z; the lead's path ends 1.6 from the partner, under
// 2.0, so the partner steps aside, with the lead on its right.
void AvoidPartner(Md3AnimState& lead) {
  Md3DancerObject* leadObject = LeadDancer();
  Md3DancerObject* partner = PartnerDancer();
  if (!leadObject || !partner) return;
  const Vector3 l0{leadObject->position.x, 0.0f, leadObject->position.z};
  // The lead's nextAnim is a slot and is translated; the partner's, two lines below, is already a
  // move id.
  const Vector3 l1 = EndPoint(l0, ChartSlotMove(lead.nextAnim), LeadBank());
  const Vector3 p0{partner->position.x, 0.0f, partner->position.z};
  const Vector3 p1 = EndPoint(p0, partner->model.nextAnim, BackupBank());
  // Each dancer's end point is tested against the other's whole path, so walking past the spot
  // where the other will stop counts as well as stopping next to it.
  if (Distance3(ClosestPointOnSegment(l0, l1, p1), p1) < 2.0f ||
      Distance3(ClosestPointOnSegment(p0, p1, l1), l1) < 2.0f) {
    const bool leadOnRight = leadObject->position.x > partner->position.x;
    SetNextAnimation(partner->model, leadOnRight ? MoveStepAsideLeadRight : MoveStepAsideLeadLeft);
  }
}

void ClampToStage(Md3AnimState& s, int id, Vector3 position) {
  const float cx = id == LeadDancerId ? 2.5f : -1.2f;
  const float radius = GameMode == ModePractice ? 6.0f : 20.0f;
  const float d = Distance3(Vector3{position.x, 0.0f, position.z}, Vector3{cx, 0.0f, -8.0f});
  if (!(d > radius)) return;
  // Pulls the dancer back along the line to the centre. In the practice studio a lead at (10.5,
  // -8) is 8 from its centre at x 2.5, so k is 0.75 and x becomes 8.5.
  const float k = radius / d;
  const float x = cx + (position.x - cx) * k;
  const float z = -8.0f + (position.z + 8.0f) * k;
  if (Md3DancerObject* dancer = DancerObject(id)) {
    dancer->position.x = x;
    dancer->position.z = z;
  }
  // The base moves with the object; otherwise the next commit would measure from the place outside
  // the circle.
  s.base.x = x;
  s.base.z = z;
}

// Overwrites curFrame and curAnim, so a caller must check for a finished move and commit it before
// stepping.
void StepFrame(Md3AnimState& s) {
  s.curFrame = s.nextFrame;
  s.nextFrame++;
  s.curAnim = s.nextAnim;
  s.framePhase -= 1.0f;
}

void AdvanceDancer(Md3AnimState& s, float dt) {
  s.framePhase += dt * DancerFramesPerSecond;
  bool first = true;
  while (s.framePhase >= 1.0f) {
    // Leaving the last frame of a move: the dancer moves on to where the move ended.
    if (first && s.curFrame > s.nextFrame) CommitMove(s, LeadDancerId, ChartSlotMove(s.curAnim), LeadBank(), true);
    first = false;
    StepFrame(s);
    s.startedAnim = s.curAnim;
    int frames = LeadFrames(ChartSlotMove(s.nextAnim));
    // A move without frames in the pack (none loaded) holds: the chart does not race ahead.
    if (frames > 0 && s.nextFrame >= frames) {
      // The slot equal to the queue's length is still played before the wrap: with a length of 40,
      // slot 39 leads to 40 and slot 40 back to 0.
      NextDancerSlot = s.nextAnim < MoveQueue.length ? s.nextAnim + 1 : 0;
      SetAnimation(s, NextDancerSlot);
    }
  }
}

void AdvancePartner(Md3AnimState& s, float dt, int id) {
  if (!s.animating) return;
  s.framePhase += dt * DancerFramesPerSecond;
  bool first = true;
  while (s.framePhase > 1.0f) {
    // curAnim is a move id here and goes to CommitMove untranslated.
    if (first && s.curFrame > s.nextFrame) CommitMove(s, id, s.curAnim, EvenDancerFlag, true);
    first = false;
    StepFrame(s);
    // The partner is timed by the lead's pack.
    int frames = LeadFrames(s.nextAnim);
    // A count of 0 means the lead's pack has no such animation; the partner's move then never ends
    // by itself.
    if (frames > 0 && s.nextFrame >= frames) {
      // The end-of-dance reactions repeat; everything else returns to idle.
      const bool repeats = s.nextAnim == MovePartnerFailed || s.nextAnim == MovePartnerPassed ||
                           s.nextAnim == MoveLeadFailed;
      SetNextAnimation(s, repeats ? s.nextAnim : MoveIdle);
    }
  }
}

void AdvanceObject(Md3AnimState& s, float dt, int id) {
  if (!s.animating) return;
  s.framePhase += dt * DancerFramesPerSecond;
  bool first = true;
  while (s.framePhase > 1.0f) {
    if (first && s.curFrame > s.nextFrame) CommitMove(s, id, s.curAnim, LeadAfterSongBank(), false);
    first = false;
    StepFrame(s);
    int frames = LeadFrames(s.nextAnim);
    if (frames > 0 && s.nextFrame >= frames) {
      // The lead plays its end animation once and stands still on its last frame.
      NextDancerSlot = 1;
      // Stopping here leaves curFrame on the end animation's last frame. Idle is queued but not
      // stepped to, as further calls return at the top.
      s.animating = 0;
      SetNextAnimation(s, MoveIdle);
      ChooseCameraShot();
      // Without the break, phase left over from a long frame would step on into idle.
      break;
    }
  }
}

void AdvanceFixed(Md3AnimState& s, float dt, int) {
  if (!s.animating || dt == 0.0f) return;
  // The loiter dancers share one pause: a loop of 45 frames, then 4 s on frame 0.
  if (LoiterPause) {
    LoiterPauseTime += dt;
    // Repeated on each call of the pause: the steps below may still raise nextFrame to 1, and this
    // puts it back.
    s.curFrame = s.nextFrame = 0;
    if (LoiterPauseTime > 4.0f) LoiterPause = 0;
  }
  s.framePhase += dt * DancerFramesPerSecond;
  while (s.framePhase > 1.0f) {
    StepFrame(s);
    if (s.nextFrame >= 45) {
      LoiterPauseTime = 0.0f;
      LoiterPause = 1;
      // In the dancer chooser SetAnimation leaves the camera alone, so this only restarts the
      // loop.
      SetAnimation(s, 0);
    }
  }
}

// ComposedMove is a one-place mailbox: Compose or PlayBack fills it, and this empties it when the
// dancer can start the move, either at once from idle or at the end of the current move. Frame
// counts come from the back-up character's pack, whose model this dancer uses.
void AdvancePlayerMove(Md3AnimState& s, float dt, int id) {
  if (!s.animating || dt == 0.0f) return;
  Md3DancerObject* dancer = DancerObject(id);
  SceneObject* cameraObject = GetObject(0);
  DanceCamera* camera =
      cameraObject && cameraObject->kind == KindCamera ? static_cast<DanceCamera*>(cameraObject) : nullptr;
  LeadDancerObject* holder = GetBackupDancerModel(BackupCharacter);
  s.framePhase += dt * DancerFramesPerSecond;
  bool first = true;
  while (s.framePhase > 1.0f) {
    if (first && s.curFrame > s.nextFrame) CommitMove(s, id, s.curAnim, EvenDancerFlag, false);
    first = false;
    // StepFrame's work written out, because idle must not advance nextFrame.
    s.curFrame = s.nextFrame;
    s.curAnim = s.nextAnim;
    s.framePhase -= 1.0f;
    if (s.nextAnim != MoveIdle) s.nextFrame++;  // the idle animation holds its frame
    const int frames = FramesOfAnimation(holder, s.nextAnim, BackupCharacter);
    // Idle never continues here, so every step taken in idle looks for a waiting move.
    if (s.nextAnim != MoveIdle && s.nextFrame < frames) continue;
    NextDancerSlot = 0;
    if (ComposedMove != 0) {
      // A replayed move is not recorded again, or playback would lengthen the list it is reading.
      // With the recording full the append is refused, but the move is still danced.
      if (!ReplayFlag) AppendDanceRecord(FreePlayClock, ComposedMove);
      // Must precede the camera's move, whose target is computed from the camera position that the
      // wrap may have shifted by 15 units.
      if (dancer && camera) WrapFloor(s, *dancer, *camera);
      if (camera) {
        float dx = 0.0f, dz = 0.0f;
        MoveDisplacement(ComposedMove, EvenDancerFlag, &dx, &dz);
        // The camera travels with the dancer, in five sevenths of the move's time.
        const float seconds = MoveSeconds(ComposedMove) * 0.71428573f;
        MoveTo(*camera,
               Vector3{camera->position.x + dx * DancerModelScale, 0.5f, camera->position.z - dz * DancerModelScale},
               seconds);
      }
    }
    if (s.curAnim == MoveIdle && ComposedMove != 0) s.curAnim = s.nextAnim = ComposedMove;  // at once from idle
    if (s.curAnim != MoveIdle) s.nextAnim = ComposedMove;  // 0 returns the dancer to idle
    s.nextFrame = 0;
    if (ComposedMove == 0 && ReplayFlag) HideFreePlayKeyIcons();
    // Emptying it lets Compose take keys again, since its key loop runs only while no move is
    // waiting.
    ComposedMove = 0;
  }
}

// The floor spans x -10 to 10 and z -20 to 0. Leaving at x 10.5 brings the dancer in at -4.5.
// Position, base, camera position and eye must all shift by the same amount, so that the dancer
// keeps its place in the picture and the jump shows only against the floor.
void WrapFloor(Md3AnimState& s, Md3DancerObject& dancer, DanceCamera& camera) {
  // One axis per move start: a dancer off the floor on both comes back over two moves.
  Vector3 eye = camera.Eye();
  if (dancer.position.x > 10.0f) {
    dancer.position.x -= 15.0f;
    s.base.x -= 15.0f;
    camera.position.x -= 15.0f;
    eye.x -= 15.0f;
  } else if (dancer.position.x < -10.0f) {
    dancer.position.x += 15.0f;
    s.base.x += 15.0f;
    camera.position.x += 15.0f;
    eye.x += 15.0f;
  } else if (dancer.position.z < -20.0f) {
    dancer.position.z += 15.0f;
    s.base.z += 15.0f;
    camera.position.z += 15.0f;
    eye.z += 15.0f;
  } else if (dancer.position.z > 0.0f) {
    dancer.position.z -= 15.0f;
    s.base.z -= 15.0f;
    camera.position.z -= 15.0f;
    eye.z -= 15.0f;
  } else {
    return;
  }
  camera.SetEye(eye);
}

bool AnimationStep(int kind, float dt, float* step) {
  *step = dt;
  const bool lead = kind == KindLeadDancer || kind == KindMd2Dancer;
  const bool backup = kind == KindBackupDancer || kind == KindMd2BackupDancer;
  if (!lead && !backup) return true;
  // The dancers hold their first pose through the lead-in and start once the opening move is
  // due; after the song they keep dancing; the back-up dancer also dances in free play.
  const bool dance = CurrentState == StateDance;
  // Returns true with a step of 0: the animator still runs, but the frame phase doesn't grow.
  if (dance && DancePhase == PhaseLeadIn) {
    *step = 0.0f;
    return true;
  }
  return (dance && StateTime > OpeningMoveTime) || DancePhase == PhaseAfterSong ||
         (backup && CurrentState == StateFreePlay);
}

namespace {

// The cast is unchecked. It relies on the three animators below being registered for MD3 dancer
// kinds only.
Md3AnimState& ModelOf(SceneObject* object) { return static_cast<Md3DancerObject*>(object)->model; }

void AnimateLeadDancer(SceneObject* object, float dt) {
  // The switch also changes how the record is read: AdvanceDancer takes nextAnim as a chart slot,
  // AdvanceObject as a move id.
  if (DancePhase == PhaseAfterSong) {
    AdvanceObject(ModelOf(object), dt, object->id);
  } else {
    AdvanceDancer(ModelOf(object), dt);
  }
}

void AnimateBackupDancer(SceneObject* object, float dt) { AdvancePartner(ModelOf(object), dt, object->id); }

void AnimateLoiterDancer(SceneObject* object, float dt) { AdvanceFixed(ModelOf(object), dt, object->id); }

}  // namespace

void InstallDancerHooks() {
  SetKindAnimator(KindCamera, AnimateDanceCamera);
  SetKindAnimator(KindMd2Dancer, AnimateMd2Dancer);
  SetKindAnimator(KindMd2BackupDancer, AnimateMd2BackupDancer);
  SetKindAnimator(KindMd2FreePlayDancer, AnimateMd2FreePlayDancer);
  SetKindAnimator(KindLeadDancer, AnimateLeadDancer);
  SetKindAnimator(KindBackupDancer, AnimateBackupDancer);
  SetKindAnimator(KindLoiterDancer, AnimateLoiterDancer);
  // The lead's record names chart slots, so drawing needs this lookup to find the animation.
  SetSlotMoveLookup(ChartSlotMove);
}
