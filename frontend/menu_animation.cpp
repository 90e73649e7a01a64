/*
 * Owns the shared flip-book record; its reset leaves the press ids, unread while pressRunning is
 * false.
 */
#include "frontend/menu_animation.h"

MenuAnimationRecord MenuAnimation;

void ResetMenuAnimations() {
  MenuAnimationRecord& m = MenuAnimation;
  m.hoverObject = nullptr;
  m.hoverObjectKey = -1;
  m.hoverNextStep = 0.0f;
  m.hoverObjectId = -1;
  m.hoverItem = -1;
  m.pressRunning = false;
}
