// The flip-book record every menu screen shares (frontend/menu_buttons runs the flip-books), kept
// apart so that the state change can reset it without seeing the buttons' state changes.
#pragma once
#include <cstdint>

struct SceneObject;

// The one flip-book record shared by every screen; reset at each state change.
struct MenuAnimationRecord {
  bool pressRunning = false;
  int32_t pendingState = 0;   // entered at the end of the press flip-book
  int32_t pressLast = 0;      // last object id of the press range
  float pressNextStep = 0.0f; // StateTime after which the press flip-book steps
  int32_t pressCurrent = 0;   // object id shown now
  int32_t pressNext = 0;      // object id of the next step
  int32_t hoverItem = -1;     // item of the latest roll-over, -1 none
  int32_t hoverObjectId = -1; // object shown by the roll-over flip-book, -1 none
  float hoverNextStep = 0.0f;
  SceneObject* hoverObject = nullptr;  // the one roll-over object made visible, null none
  int32_t hoverObjectKey = -1;         // its id, to tell it is still in the scene
};
extern MenuAnimationRecord MenuAnimation;

constexpr float MenuStepTime = 0.05f;  // one step of either flip-book

// Called by the state change between clearing the old scene and entering the new one: forgets
// the roll-over and stops the press flip-book, touching no object (the old scene is gone).
void ResetMenuAnimations();
