#include "gameplay/md2_dancers.h"

#include <functional>

#include "frontend/screen_objects.h"
#include "gameplay/dance_recording.h"
#include "gameplay/dancer_animation.h"
#include "gameplay/judge.h"
#include "gameplay/lanes.h"
#include "gameplay/move_table.h"
#include "render/dancer_drawing.h"
#include "render/md2_model.h"
#include "render/scene_objects.h"
#include "shell/globals.h"

namespace {

// The t that SetNextAnimation replaces, added once by the next lead advance.
float CarriedT = 0.0f;

// The frame steps shared by the advances: root motion of the move being left, then the step,
// then the animation's end.
struct StepRules {
  int objectId;
  int bank;
  std::function<int(int)> moveOf;    // animation number -> move id
  std::function<int(int)> framesOf;  // animation number -> frame count
  std::function<void()> atEnd;       // runs when the next frame passes the animation
};

void RunSteps(Md2Model& m, const StepRules& rules) {
  PlacedObject* object = PlacedAt(rules.objectId);
  float dx = 0.0f, dz = 0.0f;
  if (m.curFrame > m.nextFrame && m.t < 1.0f && object) {
    MoveDisplacement(rules.moveOf(m.curAnim), rules.bank, &dx, &dz);
    object->position.x = m.baseX + dx * m.t * DancerModelScale;
    object->position.z = m.baseZ - dz * m.t * DancerModelScale;
  }
  bool first = true;
  while (m.t >= 1.0f) {
    if (first && m.curFrame > m.nextFrame && object) {
      MoveDisplacement(rules.moveOf(m.curAnim), rules.bank, &dx, &dz);
      object->position.x = m.baseX + dx * DancerModelScale;
      object->position.z = m.baseZ - dz * DancerModelScale;
      m.baseX = object->position.x;
      m.baseY = object->position.y;
      m.baseZ = object->position.z;
    }
    first = false;
    m.curFrame = m.nextFrame;
    m.moveFinished = 0;
    m.curAnim = m.animCopy = m.nextAnim;
    m.t -= 1.0f;
    m.nextFrame++;
    int frames = rules.framesOf(m.nextAnim);
    if (m.nextFrame >= frames) {
      if (m.loop) {
        rules.atEnd();
      } else {
        m.nextFrame = frames > 0 ? frames - 1 : 0;
      }
    }
  }
  if (m.curFrame == -1) {
    m.curFrame = 0;
    m.nextFrame = 1;
  }
}

int FramesAt(const Md2Model& m, int animation) {
  if (animation < 0 || animation >= static_cast<int>(m.frameCounts.size())) return 0;
  return m.frameCounts[animation];
}

// The rules of the kinds whose animation numbers are the animations themselves.
StepRules PlainRules(Md2Model& m, int objectId, int bank) {
  StepRules rules;
  rules.objectId = objectId;
  rules.bank = bank;
  rules.moveOf = [](int animation) { return animation; };
  rules.framesOf = [&m](int animation) { return FramesAt(m, animation); };
  return rules;
}

// Plays the animation to its end, then returns to idle (stopping once the song is over).
void AdvanceToIdle(Md2Model& m, float dt, int objectId, int bank) {
  if (!m.animating) return;
  m.t += dt * m.framesPerSecond;
  StepRules rules = PlainRules(m, objectId, bank);
  rules.atEnd = [&m]() {
    m.moveFinished = 1;
    if (DancePhase == PhaseAfterSong) m.animating = 0;
    SetNextAnimationPlain(m, 0);
  };
  RunSteps(m, rules);
}

}  // namespace

void SetNextAnimation(Md2Model& m, int n) {
  m.nextAnim = n;
  m.nextFrame = 1;
  CarriedT = m.t;
  m.t = 0.0f;
  // The partner reacts to the judge's latest verdict, as it does for the MD3 dancers.
  Md3AnimState* partner = PartnerState();
  if (!partner) return;
  if (JudgedMove == 0 && DancePhase == PhaseDancing) {
    SetNextAnimation(*partner, 0);
    partner->framePhase = m.t;
  } else if (JudgedMove > 0 && JudgeResult != JudgeNone) {
    SetNextAnimation(*partner, JudgedMove);
    partner->framePhase = m.t;
  }
}

void SetNextAnimationPlain(Md2Model& m, int n) {
  m.nextAnim = n;
  m.nextFrame = 0;
  m.t = 0.0f;
}

void AdvanceDancer(Md2Model& m, float dt) {
  if (!m.animating) return;
  m.t += dt * m.framesPerSecond + CarriedT;
  CarriedT = 0.0f;
  StepRules rules;
  rules.objectId = 3;
  rules.bank = OddDancerFlag;
  rules.moveOf = [](int slot) { return ChartSlotMove(slot); };
  rules.framesOf = [&m](int slot) { return FramesAt(m, ChartSlotMove(slot)); };
  rules.atEnd = [&m]() {
    int next = m.nextAnim + 1 < MoveQueue.length ? m.nextAnim + 1 : 0;
    m.moveFinished = 1;
    if (DancePhase == PhaseAfterSong) m.animating = 0;
    SetNextAnimation(m, next);
  };
  RunSteps(m, rules);
}

void AdvanceObject(Md2Model& m, float dt, int id) { AdvanceToIdle(m, dt, id, EvenDancerFlag); }

void AdvanceObjectAlt(Md2Model& m, float dt, int id) { AdvanceToIdle(m, dt, id, OddDancerFlag); }

void AdvancePlayerMove(Md2Model& m, float dt) {
  if (!m.animating || dt == 0.0f) return;
  m.t += dt * m.framesPerSecond;
  StepRules rules = PlainRules(m, 3, EvenDancerFlag);
  rules.atEnd = [&m]() {
    // Each composed move is recorded as it starts, as the MD3 free-play dancer records it.
    if (ComposedMove != 0 && !ReplayFlag) AppendDanceRecord(FreePlayClock, ComposedMove);
    int next = ComposedMove > 0 ? ComposedMove : 0;
    SetNextAnimation(m, next);
    ComposedMove = 0;
  };
  RunSteps(m, rules);
}

void AnimateMd2Dancer(SceneObject* object, float dt) {
  auto* dancer = static_cast<Md2DancerObject*>(object);
  if (DancePhase == PhaseAfterSong) {
    AdvanceObjectAlt(dancer->model, dt, dancer->id);
  } else {
    AdvanceDancer(dancer->model, dt);
  }
}

void AnimateMd2BackupDancer(SceneObject* object, float dt) {
  auto* dancer = static_cast<Md2BackupDancerObject*>(object);
  AdvanceObject(dancer->model, dt, dancer->id);
}

void AnimateMd2FreePlayDancer(SceneObject* object, float dt) {
  AdvancePlayerMove(static_cast<Md2BackupDancerObject*>(object)->model, dt);
}
