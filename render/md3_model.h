// The MD3 model every dancer object carries: its animation state followed by the meshes read,
// one per animation.
#pragma once
#include <cstdint>
#include <vector>

#include "render/mesh.h"
#include "render/vector_math.h"

// The pose record every MD3 dancer carries at the head of its model: which animation and frame
// it shows, the frame clock, and where on the stage its current move started. The drawing reads
// curAnim and curFrame; the game's dancer animation (gameplay/dancer_animation) runs the rest.
struct Md3AnimState {
  int32_t skinIndex = 0;    // SkinTextures index of a back-up or loiter dancer's skin
  int32_t curFrame = 0;     // frame shown, within the current animation
  int32_t nextFrame = 0;    // frame that becomes current at the next frame step
  float framePhase = 0.0f;  // frames elapsed since curFrame became current
  int32_t startedAnim = 0;  // animation the lead last stepped into
  int32_t curAnim = 0;      // animation shown: a chart slot for the dancing lead, else a move id
  int32_t nextAnim = 0;     // animation that becomes current at the next frame step
  int32_t animating = 0;    // 0 freezes the dancer
  Vector3 base{0.0f, 0.0f, 0.0f};  // where the current move started (the home at creation)

  // Zeroes the whole record (the dancer constructors then set what their kind needs).
  void Clear() { *this = Md3AnimState(); }
};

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
