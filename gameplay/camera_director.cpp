/*
 * Turns each move of the lead dancer into camera motion. ChooseCameraShot predicts where both
 * dancers will end up, then starts an orbit or hands the points to FrameTwoDancers, which works
 * out a front eye point and distance. PlaceForShot jumps to a starting pose only at the head of a
 * series, and StartShot stores the rates towards the next pose. Update spends those rates frame by
 * frame until timeLeft runs out. All state between calls lives in the DanceCamera, with
 * shotCounter marking the place in the series.
 */
#include "gameplay/camera_director.h"

#include <cmath>
#include <cstdlib>

#include "frontend/progress.h"
#include "gameplay/dance_state.h"
#include "gameplay/dancer_animation.h"
#include "gameplay/judge.h"
#include "gameplay/move_table.h"
#include "gameplay/phrase_table.h"
#include "render/dancer_drawing.h"
#include "shell/random.h"

// The point t is the eye position of the front shot, not a point on the dancers; the other types
// shift the eye sideways, up or down from it in proportion to d.
ShotPose ShotPoseFor(int type, Vector3 t, float d) {
  // The low shots look up at the pair from near the floor.
  float low = RadToDeg(-std::sin(2.4f / std::sqrt(d * d + 5.76f)));
  switch (type) {
    case ShotLeft: return {{t.x - 0.5f * d, t.y, t.z}, 0.0f, 30.0f};
    case ShotRight: return {{t.x + 0.5f * d, t.y, t.z}, 0.0f, -30.0f};
    case ShotHighLeft: return {{t.x - 0.4f * d, t.y + 0.5f * d, t.z}, 30.0f, 30.0f};
    case ShotHighRight: return {{t.x + 0.5f * d, t.y + 0.5f * d, t.z}, 30.0f, -30.0f};
    case ShotLowRight: return {{t.x + 0.5f * d, -1.9f, t.z}, low, -30.0f};
    case ShotLowLeft: return {{t.x - 0.4f * d, -1.9f, t.z}, low, 30.0f};
    case ShotFront:
    default: return {t, 0.0f, 0.0f};
  }
}

bool IntersectLines2d(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy, float* x,
                      float* y) {
  // A vertical line gets a huge slope instead of a division by zero; two vertical lines then have
  // equal slopes and fall into the parallel case below.
  float m1 = bx == ax ? 1e10f : (by - ay) / (bx - ax);
  float m2 = dx == cx ? 1e10f : (dy - cy) / (dx - cx);
  float i1 = ay - m1 * ax;
  float i2 = cy - m2 * cx;
  float denominator = m2 - m1;
  if (denominator == 0.0f || !std::isfinite(denominator)) {
    // Parallel lines never meet: a finite point between the two keeps the camera usable.
    *x = (ax + cx) * 0.5f;
    *y = (ay + cy) * 0.5f;
    return false;
  }
  // Solves m1 * x + i1 = m2 * x + i2 for x, then puts it back for y.
  float px = (i1 - i2) / denominator;
  float py = (i1 * m2 - i2 * m1) / denominator;
  if (!std::isfinite(px) || !std::isfinite(py)) {
    *x = (ax + cx) * 0.5f;
    *y = (ay + cy) * 0.5f;
    return false;
  }
  *x = px;
  *y = py;
  return true;
}

void FrameTwoDancers(DanceCamera& camera, Vector3 p1, Vector3 p2, float duration) {
  float x1 = p1.x, z1 = p1.z, x2 = p2.x, z2 = p2.z;
  Vector3 t;
  float d;
  // The x gap counts as it is and the z gap squared: 3 units apart in z alone gives 9 and takes
  // this branch, 7 apart in x alone does not. The second point is then framed by itself.
  if (std::fabs(x2 - x1) + (z2 - z1) * (z2 - z1) >= 8.0f) {
    t = Vector3{x2, 0.5f, z2 + 8.0f};
    d = 8.0f;
  } else {
    // The camera stands where two sight lines cross in front of the pair.
    float x = 0.0f, z = 0.0f;
    // The line leaning right must start at the left-hand dancer, or the two would cross behind the
    // pair. With dancers at x = -1 and 1, both at z = 0, they cross near z = 5.07, which the
    // minimum below raises to 6.
    if (x1 > x2) {
      IntersectLines2d(x2 - 1.0f, z2, x2 - 1.0f + 0.265616f, z2 + 0.9642f, x1 + 1.0f, z1, x1 + 1.0f - 0.5f,
                       z1 + 0.97373f, &x, &z);
    } else {
      IntersectLines2d(x1 - 1.0f, z1, x1 - 1.0f + 0.26516f, z1 + 0.9642f, x2 + 1.0f, z2, x2 + 1.0f - 0.5f,
                       z2 + 0.97373f, &x, &z);
    }
    if (z < z1 + 6.0f) z = z1 + 6.0f;
    if (z < z2 + 6.0f) z = z2 + 6.0f;
    // These limits come after the 6-unit minimum and can override it: in practice mode a dancer at
    // z = 8 asks for 14 but gets 12. The distance is measured afterwards, from the final z.
    if (GameMode != ModePractice) {
      z = z < -30.0f ? -30.0f : (z > 30.0f ? 30.0f : z);
      x = x < -20.0f ? -20.0f : (x > 20.0f ? 20.0f : x);
    } else {
      z = z < 0.0f ? 0.0f : (z > 12.0f ? 12.0f : z);
      x = x < -15.0f ? -15.0f : (x > 15.0f ? 15.0f : x);
    }
    t = Vector3{x, 0.5f, z};
    d = std::fabs(z - (z1 + z2) * 0.5f);
  }
  // A finale discards the result above and stands 6 units in front of the second point.
  if (FinaleState != FinaleOff) {
    t = Vector3{x2, 0.5f, z2 + 6.0f};
    d = 6.0f;
  }
  // Later shots of a series skip the jump and glide on from where the camera is.
  if (camera.shotCounter == 0) PlaceForShot(camera, t, d);
  camera.shotTarget = t;
  StartShot(camera, t, duration, d);
}

void PlaceForShot(DanceCamera& camera, Vector3 t, float d) {
  // Outside the dancing phase the camera keeps its position and angles; only the eye is refreshed.
  if (DancePhase == PhaseDancing) {
    ShotPose pose = ShotPoseFor(camera.placementShot, t, d);
    camera.position = pose.position;
    camera.pitch = pose.pitch;
    camera.yaw = pose.yaw;
  }
  camera.SetEye(camera.position);
}

void StartShot(DanceCamera& camera, Vector3 t, float duration, float d) {
  camera.mode = CameraShot;
  // Written as a negation so that NaN is refused along with zero and negative durations, before
  // the divisions below.
  if (!(duration > 0.0f)) {
    camera.mode = CameraIdle;
    return;
  }
  camera.timeLeft = duration;
  // Starting from the current position gives zero velocity in any phase not handled below.
  Vector3 destination = camera.position;
  if (DancePhase == PhaseDancing) {
    ShotPose pose = ShotPoseFor(camera.movingShot, t, d);
    destination = pose.position;
    // Rates are degrees per second: from yaw 30 to yaw -30 in 3 seconds is -20. Update adds them
    // to the sweeps, which therefore have to start at the present angles.
    camera.pitchRate = (pose.pitch - camera.pitch) / duration;
    camera.yawRate = (pose.yaw - camera.yaw) / duration;
    camera.pitchSweep = camera.pitch;
    camera.yawSweep = camera.yaw;
  } else if (DancePhase == PhaseAfterSong) {
    // First a jump to 6 units in front of the back-up dancer, when there is one.
    if (const Md3DancerObject* partner = PartnerDancer()) {
      const Vector3& p = partner->position;
      camera.position = Vector3{p.x, 0.5f, p.z + 6.0f};
    }
    destination = t;
    camera.pitchRate = -camera.pitch / duration;
    camera.yawRate = -camera.yaw / duration;
    camera.pitchSweep = camera.pitch;
    camera.yawSweep = camera.yaw;
  }
  camera.velocity = DivVector3(SubVector3(destination, camera.position), duration);
}

// Glides to t in x and z at a fixed height of 0.5, leaving the angles alone.
void MoveTo(DanceCamera& camera, Vector3 t, float duration) {
  camera.mode = CameraFollow;
  if (!(duration > 0.0f)) {
    camera.mode = CameraIdle;
    return;
  }
  camera.velocity = DivVector3(SubVector3(Vector3{t.x, 0.5f, t.z}, camera.position), duration);
  camera.timeLeft = duration;
}

void StartOrbit(DanceCamera& camera, Vector3 centre, float beats) {
  camera.orbitCentre = centre;
  // Beats become seconds here: 8 beats last 6 seconds and turn at 60 degrees per second.
  camera.timeLeft = beats * 0.75f;
  // An orbit of no time has no rate: it ends at the next update.
  camera.yawRate = camera.timeLeft > 0.0f ? 360.0f / camera.timeLeft : 0.0f;
  camera.mode = CameraOrbit;
  camera.orbitRadius = 8.0f;
  // Update puts this position back when the orbit runs out.
  camera.savedPosition = camera.position;
  camera.savedAngles[0] = camera.pitch;
  camera.savedAngles[1] = camera.yaw;
  camera.savedAngles[2] = camera.roll;
  camera.pitch = 11.3f;
  camera.yaw = 0.0f;
  camera.yawSweep = 0.0f;
}

void Update(DanceCamera& camera, float dt) {
  switch (camera.mode) {
    case CameraShot: {
      // A step exactly equal to timeLeft does not end the shot; the next positive step does.
      if (dt > camera.timeLeft) {
        dt = camera.timeLeft;
        camera.position = camera.shotTarget;
        camera.mode = CameraIdle;
        // The shot type is drawn only at the start of a series, so once a shot has run out, the
        // remaining shots of that series head for the front pose.
        camera.movingShot = ShotFront;
        camera.pitch = camera.yaw = camera.roll = 0.0f;
      }
      camera.position = AddVector3(camera.position, MulVector3(camera.velocity, dt));
      camera.timeLeft -= dt;
      // The mode test keeps the closing step from overwriting the angles just levelled.
      if ((DancePhase == PhaseDancing || DancePhase == PhaseAfterSong) && camera.mode == CameraShot) {
        camera.yawSweep += dt * camera.yawRate;
        camera.yaw = camera.yawSweep;
        camera.pitchSweep += dt * camera.pitchRate;
        camera.pitch = camera.pitchSweep;
      }
      camera.SetEye(camera.position);
      break;
    }
    case CameraFollow:
      if (dt > camera.timeLeft) {
        dt = camera.timeLeft;
        camera.mode = CameraIdle;
      }
      camera.position = AddVector3(camera.position, MulVector3(camera.velocity, dt));
      camera.timeLeft -= dt;
      camera.SetEye(camera.position);
      break;
    case CameraOrbit: {
      const float r = camera.orbitRadius;
      const Vector3 c = camera.orbitCentre;
      // The second test ends an orbit of no length even when dt is 0.
      if (dt > camera.timeLeft || camera.timeLeft <= 0.0f) {
        camera.position = camera.savedPosition;
        camera.yawSweep = 0.0f;
        camera.mode = CameraIdle;
        camera.pitch = camera.yaw = camera.roll = 0.0f;
        camera.SetEye(Vector3{c.x, 0.5f, c.z + r});
        break;
      }
      float a = camera.yawSweep + dt * camera.yawRate;
      camera.timeLeft -= dt;
      camera.yawSweep = a;
      if (a >= 0.0f && a < 180.0f) {
        // Half way round, from in front to behind, sinking and levelling out.
        camera.yaw = a;
        // Over this half the height falls from 6.5 to -1.5 and the pitch from 36.87 to about -11.1
        // degrees. At a = 90 the eye is 8 units to the -x side.
        camera.SetEye(Vector3{c.x + std::sin(DegToRad(-a)) * r, 6.5f - a * 0.044444446f, c.z + std::cos(DegToRad(-a)) * r});
        camera.pitch = 36.87f - a * 0.26667f;
      } else if (a >= 180.0f && a < 330.0f) {
        // Over the top, from straight above down to the front.
        float b = (330.0f - a) * 0.6f;
        // b runs from 90 degrees at a = 180 down to 0 at a = 330, taking the eye from 8 units
        // above the 0.5 level to 8 units in front.
        camera.SetEye(Vector3{c.x, 0.5f + std::sin(DegToRad(b)) * r, c.z + std::cos(DegToRad(b)) * r});
        camera.yaw = 0.0f;
        camera.pitch = b;
      } else {
        // The last 30 degrees hold the front view the arc has just reached, so the end of the
        // orbit brings no jump of the eye.
        camera.SetEye(Vector3{c.x, 0.5f, c.z + r});
        camera.pitch = camera.yaw = 0.0f;
      }
      break;
    }
    case CameraIdle:
    default:
      break;
  }
}

int DrawShotTypeOtherThan(int other, RangeDraw draw) {
  constexpr int MaxDraws = 32;
  for (int i = 0; i < MaxDraws; ++i) {
    const int type = draw(0, ShotTypeCount - 1);
    if (type != other) return type;
  }
  // The modulo keeps the fallback in range: 6 wraps to 0.
  return (other + 1) % ShotTypeCount;
}

namespace {

// Predicts where a move leaves a dancer on the floor: the scaled displacement added to the base,
// with z reversed. Character 3 uses the displacements of character 0.
Vector3 MoveEnd(const Md3AnimState& s, int move, int character) {
  float dx = 0.0f, dz = 0.0f;
  MoveDisplacement(move, character == 3 ? 0 : character, &dx, &dz);
  return Vector3{s.base.x + dx * DancerModelScale, 0.0f, s.base.z - dz * DancerModelScale};
}

}  // namespace

void ChooseCameraShot() {
  if (DancePhase != PhaseDancing && DancePhase != PhaseAfterSong) return;
  Md3DancerObject* lead = LeadDancer();
  Md3DancerObject* partner = PartnerDancer();
  SceneObject* first = GetObject(0);
  if (!lead || !partner || !first || first->kind != KindCamera) return;
  DanceCamera& camera = *static_cast<DanceCamera*>(first);

  // The lead's nextAnim is a chart slot and must be translated to a move id; the partner's is used
  // as a move id directly.
  const int m = ChartSlotMove(lead->model.nextAnim);
  const Vector3 l = MoveEnd(lead->model, m, LeadCharacter);
  const Vector3 p = MoveEnd(partner->model, partner->model.nextAnim, BackupCharacter);
  // During a finale such moves are framed as ordinary shots. The orbit leaves shotCounter alone,
  // so an interrupted series carries on afterwards.
  if (m > LastPartnerReaction && FinaleState == FinaleOff) {
    StartOrbit(camera, p, MoveBeats(m));  // a filler: round the back-up dancer
    return;
  }
  const bool finale = FinaleState != FinaleOff;
  const Vector3 a = finale ? p : l;
  // Seconds per beat: a 4-beat move gives a 3-second shot, or 1.6 seconds in a finale.
  const float factor = finale ? 0.4f : 0.75f;
  if (camera.shotCounter == 0) {
    // A new series: two different shot types, its first shot spanning the lead's next two moves.
    camera.placementShot = DrawShotTypeOtherThan(camera.movingShot);
    camera.movingShot = DrawShotTypeOtherThan(camera.placementShot);
    FrameTwoDancers(camera, a, p, (MoveBeats(m) + MoveBeats(ChartSlotMove(lead->model.nextAnim + 1))) * factor);
    // Set only after FrameTwoDancers, which needs to see 0 to make the opening jump.
    camera.shotCounter = 1;
    return;
  }
  FrameTwoDancers(camera, a, p, MoveBeats(m) * factor);
  camera.shotCounter++;
  // The limit is drawn afresh at each shot, so a series ends after 4 to 7 shots, and the reset
  // makes the next call open a new one.
  if (camera.shotCounter > RandomRange(3, 6)) camera.shotCounter = 0;
}

// The cast is unchecked: the object has to be a DanceCamera.
void AnimateDanceCamera(SceneObject* object, float dt) { Update(*static_cast<DanceCamera*>(object), dt); }
