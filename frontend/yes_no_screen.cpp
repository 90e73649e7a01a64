/*
 * Runs a two-button screen: while no flip-book holds the frame, it either lights the button under
 * the cursor or turns a click into that button's handler call and press animation.
 */
#include "frontend/yes_no_screen.h"

#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "shell/globals.h"
#include "shell/input.h"

void YesNoEnter(const ObjectDescriptor* scene) {
  LoadSceneObjects(scene, YesNoSceneRows);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  HideObjectRange(YesNoFirstButtonObject, YesNoLastButtonObject);
}

void YesNoFrame(float dt, const YesNoBoxes& boxes, int (*onNo)(), int (*onYes)()) {
  // A true result ends the frame here, so neither hover nor click is handled.
  if (StepMenuFrame(dt)) return;
  UpdateCursor();
  if (!MouseButtonPressed(0)) {
    int item = -1;
    if (MouseInBox(boxes.yes)) {
      item = YesItem;
    } else if (MouseInBox(boxes.no)) {
      item = NoItem;
    }
    if (item >= 0) {
      PlayGeneralRoll();
    } else {
      // Leaving both boxes clears the flag the roll sound sets, so it can sound at the next entry.
      RollPlayed = 0;
    }
    UpdateHoverAnimation(YesNoHoverRanges, item);
    return;
  }
  // The No box is tested first.
  const bool no = MouseInBox(boxes.no);
  if (!no && !MouseInBox(boxes.yes)) return;
  const int next = no ? onNo() : onYes();
  PlayGeneralClick();
  StopSound(CurrentVoiceClip);
  const ObjectRange& range = no ? NoPressRange : YesPressRange;
  StartPressAnimation({range.first, range.last, next});
}
