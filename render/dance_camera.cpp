/*
 * Starts the camera at the identity matrix and keeps its eye point there.
 */
#include "render/dance_camera.h"

DanceCamera::DanceCamera() {
  InitHeader();
  kind = KindCamera;
  LoadIdentityMatrix(matrix);
}

void DanceCamera::SetEye(Vector3 e) {
  matrix[12] = e.x;
  matrix[13] = e.y;
  matrix[14] = e.z;
}
