// The dancers' animation: the moves of the MD3 dancers, run on the record each carries
// (Md3AnimState, render/md3_model.h): a frame clock at 20 frames per second, the next animation
// at a move's end, and where on the stage the current move started. The engine draws the pose
// these leave in the record; it reaches them through the animators InstallDancerHooks registers.
#pragma once
#include <cstdint>

#include "render/md3_model.h"
#include "render/vector_math.h"

class DanceCamera;
class LeadDancerObject;
class Md3DancerObject;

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

// The loiter dancers' shared pause: set when one finishes its loop, counted by all of them.
extern int32_t LoiterPause;
extern float LoiterPauseTime;

// The MD3 dancer object of that id, or null when the object is none (kinds 12 to 16 only).
Md3DancerObject* DancerObject(int id);
// Scene object 3 when it is a lead dancer, object 4 when it is a back-up dancer; else null.
Md3DancerObject* LeadDancer();
Md3DancerObject* PartnerDancer();
Md3AnimState* PartnerState();

float Distance3(Vector3 a, Vector3 b);
// The point of the segment a-b nearest to p; a when the segment has no length.
Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p);

// Queues animation n to start at the next frame step, from its first frame.
void SetNextAnimation(Md3AnimState& s, int n);
// On the lead: starts the move of a chart slot at the next frame step (cutting the current one
// short), gives the partner the judged move or a reaction, and lets the camera director frame
// the pair. Also the loiter dancers' return to idle.
void SetAnimation(Md3AnimState& s, int slot);
// On the lead: the partner steps aside when the two dancers' paths come within 2.0 units.
void AvoidPartner(Md3AnimState& lead);
// Keeps dancer `id` (3 the lead, else the back-up dancer) within a circle around its starting
// point: radius 6 in the practice studio, else 20; the object and this state's base move in.
void ClampToStage(Md3AnimState& s, int id, Vector3 position);
// Frames of animation a in a pack holder of that character (0 when it holds none).
int FramesOfAnimation(LeadDancerObject* holder, int animation, int character);
// Commits a finished move's root displacement (that bank) to dancer object objectId and re-bases
// the move there; with clamp the dancer is then kept on the stage.
void CommitMove(Md3AnimState& s, int objectId, int move, int bank, bool clamp);

// Per-frame advances. Each runs the 20 frames-per-second clock and the frame steps, commits a
// finished move's root displacement, and starts the next animation at a move's end.
void AdvanceDancer(Md3AnimState& s, float dt);              // lead, lead-in and dancing
void AdvancePartner(Md3AnimState& s, float dt, int id);     // back-up dancer
void AdvanceObject(Md3AnimState& s, float dt, int id);      // lead after the song
void AdvanceFixed(Md3AnimState& s, float dt, int id);       // loiter dancers of the dancer chooser
// The free-play dancer's advance: plays the moves the player composes (or the playback hands
// it), records each as it starts, and keeps the dancer and the camera on the floor.
void AdvancePlayerMove(Md3AnimState& s, float dt, int id);
// The floor wrap at a move start: one axis moves by 15 units, dancer and camera alike.
void WrapFloor(Md3AnimState& s, Md3DancerObject& dancer, DanceCamera& camera);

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
