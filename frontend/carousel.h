// The turning 3-D ring shared by the dancer chooser and the video vault: items stand on a tilted
// ellipse, a click turns the ring by whole places with an eased speed, and the front place
// carries an overlay (the no-selection picture while turning, the buttons' roll-over pictures).
// Each of the two is a ring screen (RingScreen): the same boxes, passes, pictures and drawing,
// given that screen's tables; what its buttons do stays with the screen.
#pragma once
#include <cstdint>

#include "tables/frontend_tables.h"

struct SceneObject;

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

// One ring screen: its ring, the screen's globals that hold the ring's state, its pictures and
// its boxes.
struct RingScreen {
  RingShape shape;
  int firstObject;           // scene object of item 0; the front-place overlay follows the last item
  int32_t* slots;            // the item at each place, place 0 the front
  float* angles;             // one per item, then the overlay's
  const float* startAngles;  // the angles at program start
  int32_t* hoverItem;        // the item under the cursor this frame, -1 none
  bool hoverWhileTurning;    // the items answer the cursor while the ring turns too
  uint32_t* pictures;        // per item: the picture, its roll-over and its large front picture
  uint32_t* rollPictures;
  uint32_t* selectedPictures;
  const char* const* pictureFiles;  // GYM files of the three
  const char* const* rollPictureFiles;
  const char* const* selectedPictureFiles;
  const RingBox* boxes;      // in the order of the roll-over tests
  int boxCount;
  const int32_t* clickOrder;  // the order of the click tests, indices into boxes
  int (*itemOpen)(int item);  // 1 when the item may be chosen; null: every item may
  const uint32_t* lockedPicture;  // in place of a closed item's pictures
  const uint32_t* lockedSelectedPicture;
};

// Loads the three pictures of every item.
void LoadRingPictures(const RingScreen& screen);
// Fills RingOverlayTextures: no selection, main button, left arrow, right arrow.
void LoadRingOverlays(const char* const files[4]);
// The roll-over pass: the first box holding the cursor gives its roll-over (a closed front item
// gives the main button none, and the tests go on). Returns that box's index, -1 for none.
int RingRollOver(const RingScreen& screen);
// The box a click hits, in the screen's click order; null for none.
const RingBox* RingClickBox(const RingScreen& screen);
// The draw callback of the ring's objects: an item's picture, or the front-place overlay.
void DrawRingItem(const RingScreen& screen, SceneObject* object);
// Test seam: the screen's ring as at program start (slots, angles, no hover, no turn).
void ResetRingScreen(const RingScreen& screen);
