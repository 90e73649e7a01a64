// The dance camera's moves and the camera director: shots that frame the two dancers (a start
// pose of one shot type gliding towards a pose of another), orbits around the back-up dancer
// during filler moves, the free-play follow move, and ChooseCameraShot, which picks them at
// each move of the lead dancer.
#pragma once
#include <cstdint>

#include "render/dance_camera.h"
#include "render/vector_math.h"
#include "shell/random.h"

enum ShotType : int32_t {
  ShotFront = 0,
  ShotLeft = 1,
  ShotRight = 2,
  ShotHighLeft = 3,
  ShotHighRight = 4,
  ShotLowRight = 5,
  ShotLowLeft = 6,
};
constexpr int ShotTypeCount = 7;

// A camera pose of a shot type around the framed point t at distance d.
struct ShotPose {
  Vector3 position;
  float pitch;
  float yaw;
};
ShotPose ShotPoseFor(int type, Vector3 t, float d);

// The camera's animate, every frame: a shot, follow move or orbit runs on by dt.
void Update(DanceCamera& camera, float dt);
void FrameTwoDancers(DanceCamera& camera, Vector3 p1, Vector3 p2, float duration);
void PlaceForShot(DanceCamera& camera, Vector3 t, float d);
void StartShot(DanceCamera& camera, Vector3 t, float duration, float d);
void MoveTo(DanceCamera& camera, Vector3 t, float duration);
void StartOrbit(DanceCamera& camera, Vector3 centre, float beats);

// Where the line through a and b meets the line through c and d. Parallel lines do not meet:
// then false, and (x, y) is the point half way between a and c.
bool IntersectLines2d(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy, float* x,
                      float* y);

// The camera director, at each move of the lead: a shot framing the two dancers' end points
// (the back-up dancer alone during a finale), or an orbit around the back-up dancer for a
// filler move. Only while dancing or after the song, with both dancers and the camera there.
void ChooseCameraShot();
// A shot type other than `other`: draw(0, 6) drawn again while it equals `other`, a bounded
// number of times (a stuck random source then gets the next type round).
using RangeDraw = int (*)(int lo, int hi);
int DrawShotTypeOtherThan(int other, RangeDraw draw = RandomRange);

// The engine's animator of the camera kind.
void AnimateDanceCamera(SceneObject* object, float dt);
