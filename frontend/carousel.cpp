/*
 * Turns a ring of menu pictures, draws it and finds the box under the mouse. StartRingTurn sets
 * direction, target and brake point, and reorders the slots at once. While the items are drawn,
 * AdvanceRingAngle moves the angles and adds up the progress, which StepRingTurn compares with the
 * target to set the speed and end the turn. The turn state is global, so one ring can turn at a
 * time, and ResetRingScreen clears it for a new screen.
 */
#include "frontend/carousel.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "render/formats/image.h"
#include "render/scene_objects.h"
#include "render/textures.h"

int32_t RingTurnDirection = 0;
float RingTurnSpeed = 0.0f;
float RingTurnProgress = 0.0f;
float RingTurnTarget = 0.0f;
float RingTurnBrakePoint = 0.0f;
int32_t RingHoverButton = 0;
uint32_t RingOverlayTextures[4] = {0, 0, 0, 0};

namespace {
constexpr float SpeedStep = 0.35f;
constexpr float MinSpeed = 0.5f;
constexpr float MaxSpeed = 4.5f;
}  // namespace

bool RingStanding() { return RingTurnDirection == 0; }

// Returns true only on the call that ends the turn. Call it between whole frames: a speed change
// between two items would alter their spacing.
bool StepRingTurn(float* angles, int itemCount, int frontItem) {
  if (RingTurnDirection == 0) return false;
  const bool forward = RingTurnDirection > 0;
  // Progress, target and brake point are negative in a backward turn, so both comparisons are
  // mirrored.
  const bool beforeBrake = forward ? RingTurnProgress <= RingTurnBrakePoint : RingTurnProgress > RingTurnBrakePoint;
  RingTurnSpeed += beforeBrake ? SpeedStep : -SpeedStep;
  // The first step gives 0.35, raised to 0.5. The lower bound also keeps a braking ring moving
  // until it reaches its target.
  RingTurnSpeed = RingTurnSpeed < MinSpeed ? MinSpeed : RingTurnSpeed > MaxSpeed ? MaxSpeed : RingTurnSpeed;
  const bool reached = forward ? RingTurnProgress >= RingTurnTarget : RingTurnProgress <= RingTurnTarget;
  if (!reached) return false;
  StopSound(UiSoundIds[UiRotate]);
  PlaySound(UiSoundIds[UiObjectStop], ChannelClick, 0);
  // Steps rarely land on the target: with target 1.0 and progress 1.03, each item goes back by
  // 0.03. The front item is then set exactly, so rounding errors don't build up over many turns.
  const float overshoot = RingTurnProgress - RingTurnTarget;
  for (int i = 0; i < itemCount; ++i) angles[i] -= overshoot;
  if (frontItem >= 0 && frontItem < itemCount) angles[frontItem] = RingFrontAngle;
  RingTurnDirection = 0;
  RingTurnSpeed = 0.0f;
  RingTurnProgress = 0.0f;
  return true;
}

// Speed and progress are not reset here; the end of the previous turn or ResetRingTurn has left
// them at zero.
void StartRingTurn(const RingShape& shape, int k, int32_t* slots) {
  const int steps = k < 0 ? -k : k;
  if (steps < 1 || steps > shape.maxSteps) return;
  RingTurnDirection = k > 0 ? 1 : -1;
  RingTurnTarget = shape.targets[steps - 1] * static_cast<float>(RingTurnDirection);
  RingTurnBrakePoint = shape.brakes[steps - 1] * static_cast<float>(RingTurnDirection);
  // The remainder of a negative number is negative in C++, hence the second one: slot value 0 with
  // k = -1 and 6 items gives -1, then 5.
  for (int p = 0; p < shape.itemCount; ++p) slots[p] = ((slots[p] + k) % shape.itemCount + shape.itemCount) % shape.itemCount;
}

// Angles are in radians; a step runs from 0.015 at speed 0.5 to 0.055 at 4.5, and is 0 when the
// ring stands.
float AdvanceRingAngle(float* angles, int item, int itemCount) {
  const float step = (RingTurnSpeed + 1.0f) * 0.01f * static_cast<float>(RingTurnDirection);
  float a;
  // The index after the last item is the overlay. It keeps its angle and counts the progress
  // instead, so it must be drawn exactly once per frame.
  if (item == itemCount) {
    RingTurnProgress += step;
    a = angles[item];
  } else {
    a = angles[item] + step;
  }
  if (a > RingWrapAngle) a -= RingWrapAngle;
  if (a < 0.0f) a += RingWrapAngle;
  angles[item] = a;
  return a;
}

void PlaceRingItem(const RingShape& shape, float a) {
  // Angle 0 is nearest to the viewer (z = -5), half a turn is farthest (z = -15).
  glTranslatef(4.0f * std::sin(a), shape.yBase - shape.yDepth * std::cos(a), 5.0f * std::cos(a) - 10.0f);
  glEnable(GL_ALPHA_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_TEXTURE_2D);
}

void DrawRingQuad(uint32_t texture, bool large) {
  const float left = large ? -0.9f : -0.8f, right = large ? 2.3f : 0.8f;
  const float bottom = large ? -0.75f : -0.8f, top = large ? 0.85f : 0.8f;
  glBindTexture(GL_TEXTURE_2D, texture);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex3f(left, bottom, 0);
  glTexCoord2f(1, 0);
  glVertex3f(right, bottom, 0);
  glTexCoord2f(1, 1);
  glVertex3f(right, top, 0);
  glTexCoord2f(0, 1);
  glVertex3f(left, top, 0);
  glEnd();
}

void DrawRingOverlay() {
  const bool turning = !RingStanding();
  if (!turning && RingHoverButton == 0) return;
  glDisable(GL_DEPTH_TEST);
  if (turning) DrawRingQuad(RingOverlayTextures[0], true);
  // Button 1 is the main button; 2 the right arrow, 3 the left one.
  if (RingHoverButton == 1) DrawRingQuad(RingOverlayTextures[1], true);
  // The textures are stored left arrow first, so indices 2 and 3 are swapped against the button
  // numbers.
  if (RingHoverButton == 2) DrawRingQuad(RingOverlayTextures[3], true);
  if (RingHoverButton == 3) DrawRingQuad(RingOverlayTextures[2], true);
  glEnable(GL_DEPTH_TEST);
}

void DrawRingBackdrop(uint32_t texture) {
  glTranslatef(0.0f, 0.0f, -10.0f);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex3f(-16.5f, -12.5f, -20.0f);
  glTexCoord2f(0, 1);
  glVertex3f(-16.5f, 30.5f, -20.0f);
  glTexCoord2f(1, 1);
  glVertex3f(26.5f, 30.5f, -20.0f);
  glTexCoord2f(1, 0);
  glVertex3f(26.5f, -12.5f, -20.0f);
  glEnd();
}

void ResetRingTurn() {
  RingTurnDirection = 0;
  RingTurnSpeed = 0.0f;
  RingTurnProgress = 0.0f;
  RingTurnTarget = 0.0f;
  RingTurnBrakePoint = 0.0f;
  RingHoverButton = 0;
}

namespace {
// Without an itemOpen callback every item counts as open.
bool ItemOpen(const RingScreen& screen, int item) { return !screen.itemOpen || screen.itemOpen(item) != 0; }
}  // namespace

void LoadRingPictures(const RingScreen& screen) {
  for (int i = 0; i < screen.shape.itemCount; ++i) {
    screen.pictures[i] = AcquireTexture(LoaderGym, screen.pictureFiles[i], false);
    screen.rollPictures[i] = AcquireTexture(LoaderGym, screen.rollPictureFiles[i], false);
    screen.selectedPictures[i] = AcquireTexture(LoaderGym, screen.selectedPictureFiles[i], false);
  }
}

void LoadRingOverlays(const char* const files[4]) {
  for (int i = 0; i < 4; ++i) RingOverlayTextures[i] = AcquireTexture(LoaderTypeForName(files[i]), files[i], false);
}

// The first matching box wins, and a locked front item's main button lets later boxes match. Hover
// state is only set, not cleared, when nothing is hit.
int RingRollOver(const RingScreen& screen) {
  for (int index = 0; index < screen.boxCount; ++index) {
    const RingBox& b = screen.boxes[index];
    if (!MouseInBox(b.box)) continue;
    if (b.kind == RingMainButton && !ItemOpen(screen, screen.slots[0])) continue;
    if (b.kind == RingExit) {
      PlayGeneralRoll();
    } else if (b.kind == RingPlace) {
      if (RingStanding() || screen.hoverWhileTurning) {
        *screen.hoverItem = screen.slots[b.place];
        PlayPortraitRoll();
      }
    } else {
      RingHoverButton = b.kind;
      PlayArrowRoll();
    }
    return index;
  }
  return -1;
}

// Tests the boxes in clickOrder, and returns a locked item's main button too.
const RingBox* RingClickBox(const RingScreen& screen) {
  for (int k = 0; k < screen.boxCount; ++k) {
    const RingBox& b = screen.boxes[screen.clickOrder[k]];
    if (MouseInBox(b.box)) return &b;
  }
  return nullptr;
}

void DrawRingItem(const RingScreen& screen, SceneObject* object) {
  const int overlay = screen.shape.itemCount;
  const int item = object->id - screen.firstObject;
  if (item < 0 || item > overlay) return;
  const float a = AdvanceRingAngle(screen.angles, item, overlay);
  PlaceRingItem(screen.shape, a);
  if (item == overlay) {
    DrawRingOverlay();
    return;
  }
  const bool open = ItemOpen(screen, item);
  // The slots already name the new front item during a turn, so the large picture waits until the
  // ring stands.
  if (item == screen.slots[0] && RingStanding()) {
    DrawRingQuad(open ? screen.selectedPictures[item] : *screen.lockedSelectedPicture, true);
  } else if (!open) {
    DrawRingQuad(*screen.lockedPicture, false);
  } else {
    DrawRingQuad(item == *screen.hoverItem ? screen.rollPictures[item] : screen.pictures[item], false);
  }
}

void ResetRingScreen(const RingScreen& screen) {
  for (int i = 0; i < screen.shape.itemCount; ++i) screen.slots[i] = i;
  // The extra angle is the overlay's, so both arrays need itemCount + 1 entries.
  std::memcpy(screen.angles, screen.startAngles, sizeof(float) * (screen.shape.itemCount + 1));
  *screen.hoverItem = -1;
  ResetRingTurn();
}
