/*
 * Lets one screen run either as a state of its own or inside the dance's pause menu, by comparing
 * PauseMenuState with the value in the screen's PauseOverlayBack at each call.
 */
#include "frontend/pause_overlay.h"

#include "frontend/menu_buttons.h"
#include "frontend/screen_objects.h"
#include "render/object_factory.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "tables/gameplay_tables.h"

bool InPauseMenu(const PauseOverlayBack& back) { return PauseMenuState == back.pauseState; }

void AppendOverlayOnce(const ObjectDescriptor* rows, int count, int32_t* added, int32_t* firstId) {
  if (*added) return;
  *firstId = AppendSceneObjects(rows, count);
  *added = 1;
}

void BackButtonRollOver(const PauseOverlayBack& back) {
  const bool pause = InPauseMenu(back);
  if (MouseInBox(back.roll)) {
    PlayGeneralRoll();
    if (!pause) {
      // A single range stands in for the table, hence item 0.
      UpdateHoverAnimation(&back.rollRange, 0);
    } else if (PlacedObject* picture = PlacedAt(DanceBackPicture)) {
      picture->SetPosition(picture->position.x, back.pauseBackY, picture->position.z);
      picture->visible = 1;
    }
  } else {
    RollPlayed = 0;
    if (!pause) UpdateHoverAnimation(&back.rollRange, -1);
  }
}

void LeaveByBack(const PauseOverlayBack& back) {
  if (!InPauseMenu(back)) {
    StartPressAnimation(back.press);
  } else {
    // From here on InPauseMenu is false for this screen, so a caller that still needs the answer
    // must take it beforehand.
    PauseMenuState = PauseMenu;
  }
}
