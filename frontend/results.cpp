#include "frontend/results.h"

#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "frontend/screen_objects.h"
#include "frontend/screens.h"
#include "gameplay/voice_feedback.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "shell/input.h"

namespace {

void HideButtonPictures() {
  for (int id = ResultsFirstButtonPicture; id <= ResultsLastButtonPicture; ++id) {
    MoveObjectY(id, ResultsOffScreenY);
  }
}

// Buttons not on offer are passed over, so they neither light up nor take a click; where boxes
// overlap, the first in the table wins.
const ResultsButton* ButtonUnderCursor(const ResultsButtonSet& set) {
  for (int i = 0; i < set.count; ++i) {
    const ResultsButton& button = set.buttons[i];
    if (ResultsButtonOffered(button) && MouseInBox(button.box)) return &button;
  }
  return nullptr;
}

void Press(const ResultsButton& button) {
  PlayGeneralClick();
  MoveObjectTo(button.pressPicture, button.x, button.y);
  ReplayFlag = button.replayFlag;
  if (button.clearsPassed) DancePassed = 0;
  if (button.modeChange == ResultsNextMode) {
    GameMode += 1;
  } else if (button.modeChange != ResultsSameMode) {
    GameMode = button.modeChange;
  }
  if (button.opensAudition1) Progress.Unlocked[0] = 1;
  // A replay plays the same dance again and keeps its voice clips; everything else lets go.
  if (button.releasesClips) ReleaseDanceVoiceClips();
  StartPressAnimation({button.pressPicture, button.pressPicture, button.nextState});
}

}  // namespace

// Practice is tested first, so its set shows whether or not DancePassed is set; keep-up has its
// own set only for a pass.
int ResultsSetForOutcome() {
  if (GameMode == ModePractice) return ResultsPracticeSet;
  if (!DancePassed) return ResultsFailedSet;
  if (GameMode == ModeKeepUp) return ResultsKeepUpSet;
  return ResultsPassedSet;
}

bool ResultsButtonOffered(const ResultsButton& button) {
  // Keep-up is the last mode of the ladder: after it (or from outside the ladder) there is no
  // next mode to continue to.
  if (button.modeChange == ResultsNextMode) return GameMode >= ModeAudition1 && GameMode < ModeKeepUp;
  return true;
}

void ResultsEnter() {
  LoadSceneObjects(ResultsScene, ResultsSceneRows);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  // The instructor comments on a pass, but not on a replay, and not in the practice studio.
  if (!DancePassed || ReplayFlag || GameMode == ModePractice) return;
  const char* clip = DancePassedBefore ? ResultsPassAgainClip : ResultsFirstPassClip;
  CurrentVoiceClip = AddAndPlaySound(0, clip, ChannelVoiceOver, 0);
}

void ResultsFrame(float dt) {
  if (StepMenuFrame(dt)) return;
  HideButtonPictures();
  const ResultsButtonSet& set = ResultsSets[ResultsSetForOutcome()];
  MoveObjectTo(set.background, 0.0f, 0.0f);
  UpdateCursor();
  const ResultsButton* button = ButtonUnderCursor(set);
  if (!MouseButtonPressed(0)) {
    if (button) {
      PlayGeneralRoll();
      MoveObjectTo(button->rollPicture, button->x, button->y);
    } else {
      RollPlayed = 0;
    }
    return;
  }
  if (button) Press(*button);
}
