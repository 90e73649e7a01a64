// The animation record every MD3 dancer carries: which animation and frame it shows, a frame
// clock at 20 frames per second, and where on the stage its current move started.
#pragma once
#include <cstdint>

#include "render/vector_math.h"

constexpr float DancerFramesPerSecond = 20.0f;
constexpr float DancerModelScale = 0.035f;  // the dancers' model units to world units

// Meshes one animation takes in a character's pack: character 3 stores body and ponytail.
int MeshesPerPose(int character);

// The slot the lead starts when its current move ends.
extern int32_t NextDancerSlot;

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
  void Clear();

  // Queues animation n to start at the next frame step, from its first frame.
  void SetNextAnimation(int n);
  // The judge's entry on the lead: starts the move of a chart slot at the next frame step.
  // The partner's mirror and reactions and the camera director are added by the dance's
  // animation work; until then only the lead's own animation changes.
  void SetAnimation(int slot);

  // Per-frame advances. Each runs the 20 frames-per-second clock and the frame steps, and starts
  // the next animation at a move's end; root motion, the stage clamp, the partner's reactions
  // and the free-play recording are added by the dance's animation work.
  void AdvanceDancer(float dt);               // lead, lead-in and dancing
  void AdvancePartner(float dt, int id);      // back-up dancer
  void AdvanceObject(float dt, int id);       // lead after the song
  void AdvancePlayerMove(float dt, int id);   // free-play dancer
  void AdvanceFixed(float dt, int id);        // loiter dancers of the dancer chooser

  // One frame step: the next frame and animation become current.
  void StepFrame();
};

// Whether a dancer of that kind animates this frame, and with which dt: the lead and back-up
// dancers follow the dance's phase and clock, every other kind animates with dt. Handed to the
// renderer as its animation gate.
bool AnimationStep(int kind, float dt, float* step);
