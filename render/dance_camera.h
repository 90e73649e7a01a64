// The dance camera, object 0 of every scene: the view the scene is drawn from (pitch about x, yaw
// about y, roll about z, then minus the eye point). The game moves it: menu screens leave it at
// rest; the camera director's shots, orbits and follow moves (gameplay/camera_director) drive it
// in a dance and in free play. Angles are degrees.
#pragma once
#include <cstdint>

#include "render/scene_objects.h"
#include "render/vector_math.h"

enum CameraMode : int32_t { CameraIdle = 0, CameraShot = 1, CameraOrbit = 2, CameraFollow = 5 };

class DanceCamera : public SceneObject {
 public:
  DanceCamera();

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
  int32_t movingShot = 0;
  int32_t placementShot = 0;
  int32_t shotCounter = 0;
  Vector3 velocity{0.0f, 0.0f, 0.0f};
  float timeLeft = 0.0f;
};
