// The dancers' animation: the moves of the MD3 dancers, run on the record each carries
// (Md3AnimState, render/md3_model.h): a frame clock at 20 frames per second, the next animation
// at a move's end, and where on the stage the current move started. The engine draws the pose
// these leave in the record; it reaches them through the animators InstallDancerHooks registers.
#pragma once
#include <cstdint>

#include "render/md3_model.h"

constexpr float DancerFramesPerSecond = 20.0f;
constexpr float DancerModelScale = 0.035f;  // the dancers' model units to world units

// Meshes one animation takes in a character's pack: character 3 stores body and ponytail.
int MeshesPerPose(int character);

// The slot the lead starts when its current move ends.
extern int32_t NextDancerSlot;

// The move a chart slot holds; 0 for a slot outside the queue.
int ChartSlotMove(int slot);
// Root displacement of a move in a bank, in model units; zero for a move outside the table.
void MoveDisplacement(int move, int bank, float* dx, float* dz);

// Queues animation n to start at the next frame step, from its first frame.
void SetNextAnimation(Md3AnimState& s, int n);
// The judge's entry on the lead: starts the move of a chart slot at the next frame step.
// The partner's mirror and reactions and the camera director are added by the dance's
// animation work; until then only the lead's own animation changes.
void SetAnimation(Md3AnimState& s, int slot);

// Per-frame advances. Each runs the 20 frames-per-second clock and the frame steps, and starts
// the next animation at a move's end.
void AdvanceDancer(Md3AnimState& s, float dt);              // lead, lead-in and dancing
void AdvancePartner(Md3AnimState& s, float dt, int id);     // back-up dancer
void AdvanceObject(Md3AnimState& s, float dt, int id);      // lead after the song
void AdvancePlayerMove(Md3AnimState& s, float dt, int id);  // free-play dancer
void AdvanceFixed(Md3AnimState& s, float dt, int id);       // loiter dancers of the dancer chooser

// One frame step: the next frame and animation become current.
void StepFrame(Md3AnimState& s);

// Whether a dancer of that kind animates this frame, and with which dt: the lead and back-up
// dancers follow the dance's phase and clock, every other kind animates with dt. Handed to the
// renderer as its animation gate.
bool AnimationStep(int kind, float dt, float* step);

// Registers the game's animation of the camera and of every dancer kind with the engine, and
// the chart-slot lookup the lead's drawing uses (with the game's other hooks, at every state
// change; tests run it too).
void InstallDancerHooks();
