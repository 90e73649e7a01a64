// The MD3 model every dancer object carries: its animation state followed by the meshes read,
// one per animation.
#pragma once
#include <cstdint>
#include <vector>

#include "gameplay/dancer_animation.h"
#include "render/mesh.h"

class Md3Model : public Md3AnimState {
 public:
  Md3Model() = default;
  ~Md3Model() = default;
  Md3Model(const Md3Model&) = delete;
  Md3Model& operator=(const Md3Model&) = delete;

  // Reads a whole MD3 file under the media root into the model (adding its meshes) and puts
  // (x, y, z) into the base position. Returns the reader's result.
  bool Load(const char* name, float x, float y, float z);

  Md3ModelData data;
  int32_t animationCount = 0;  // files loaded into a loiter dancer's model
};
