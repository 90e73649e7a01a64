// The turning 3-D ring shared by the dancer chooser and the video vault: items stand on a tilted
// ellipse, a click turns the ring by whole places with an eased speed, and the front place
// carries an overlay (the no-selection picture while turning, the buttons' roll-over pictures).
#pragma once
#include <cstdint>

// The turn under way: direction +1 / -1 (0 at rest), speed, progress and target in radians.
extern int32_t RingTurnDirection;
extern float RingTurnSpeed;
extern float RingTurnProgress;
extern float RingTurnTarget;
extern float RingTurnBrakePoint;
// 0 none, 1 the main button (Choose or Play), 2 right arrow, 3 left arrow, in this frame.
extern int32_t RingHoverButton;
// No-selection picture, main button, left arrow, right arrow (GL names), refilled by each ring.
extern uint32_t RingOverlayTextures[4];

constexpr float RingFrontAngle = 0.355f;
constexpr float RingWrapAngle = 6.28f;

// Shape of one ring: where its items stand and how far its turns go.
struct RingShape {
  int itemCount;
  float yBase, yDepth;  // an item at angle a stands at y = yBase - yDepth cos a
  const float* targets;  // for turns of 1, 2, ... places
  const float* brakes;
  int maxSteps;
};

bool RingStanding();
// The turning step of a frame handler: eases the speed and, once the target is reached, ends the
// turn, settling the front item at the front angle. True in the frame the turn ended.
bool StepRingTurn(float* angles, int itemCount, int frontItem);
// Starts a turn of k places (k = +-1 .. +-maxSteps) and moves every slot on by k.
void StartRingTurn(const RingShape& shape, int k, int32_t* slots);
// The angle step of one drawn frame: an item's angle moves; the overlay item (index itemCount)
// advances the turn's progress instead. Returns the item's angle, wrapped into 0 .. 6.28.
float AdvanceRingAngle(float* angles, int item, int itemCount);
// GL: places an item at angle a, with blending and texturing on.
void PlaceRingItem(const RingShape& shape, float a);
// GL: a texture on the large front quad or the small square.
void DrawRingQuad(uint32_t texture, bool large);
// GL: the overlay of the front place (no-selection while turning, the hovered button's picture).
void DrawRingOverlay();
// GL: the backdrop picture far behind the ring.
void DrawRingBackdrop(uint32_t texture);
// Test seam: the ring at rest, as at program start.
void ResetRingTurn();
