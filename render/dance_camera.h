// The dance camera, object 0 of every scene: the view the scene is drawn from. Menu screens
// leave it at rest; in a dance it glides between shots framing the two dancers, orbits the
// back-up dancer during filler moves, and follows the free-play dancer. Angles are degrees.
#pragma once
#include <cstdint>

#include "render/scene_objects.h"
#include "render/vector_math.h"

enum CameraMode : int32_t { CameraIdle = 0, CameraShot = 1, CameraOrbit = 2, CameraFollow = 5 };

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

class DanceCamera : public SceneObject {
 public:
  DanceCamera();

  void Update(float dt);
  void FrameTwoDancers(Vector3 p1, Vector3 p2, float duration);
  void PlaceForShot(Vector3 t, float d);
  void StartShot(Vector3 t, float duration, float d);
  void MoveTo(Vector3 t, float duration);
  void StartOrbit(Vector3 centre, float beats);

  // The eye point (matrix elements 12 to 14).
  Vector3 Eye() const { return Vector3{matrix[12], matrix[13], matrix[14]}; }
  void SetEye(Vector3 e);

  Vector3 position{0.0f, 0.5f, 0.0f};
  float pitch = 0.0f, yaw = 0.0f, roll = 0.0f;
  Vector3 orbitCentre{0.0f, 0.0f, 0.0f};
  Vector3 savedPosition{0.0f, 0.0f, 0.0f};
  float savedAngles[3] = {0.0f, 0.0f, 0.0f};
  Vector3 shotTarget{0.0f, 0.5f, 0.0f};
  float matrix[16];
  float orbitRadius = 0.0f;
  float pitchSweep = 0.0f, yawSweep = 0.0f;
  float pitchRate = 0.0f, yawRate = 0.0f;
  int32_t mode = CameraIdle;
  int32_t movingShot = ShotFront;
  int32_t placementShot = ShotFront;
  int32_t shotCounter = 0;
  Vector3 velocity{0.0f, 0.0f, 0.0f};
  float timeLeft = 0.0f;
};

// Where the line through a and b meets the line through c and d. Parallel lines do not meet:
// then false, and (x, y) is the point half way between a and c.
bool IntersectLines2d(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy, float* x,
                      float* y);
