#include "frontend/hub.h"

#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "frontend/screens.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "shell/globals.h"
#include "shell/input.h"

bool HubVisited = false;
int32_t ModeButtonFirstId[HubModeButtonCount] = {-1, -1, -1, -1, -1, -1, -1, -1};

namespace {

constexpr int kPictureNameSize = 96;

// The mode column answers once a dancer was chosen (the flag exactly 1) and holds the cursor.
bool CursorInColumn() { return Progress.Unlocked[HubDancerChosenFlag] == 1 && InSpan(MouseX, HubColumn); }

// A mode's button answers only when its progress flag is exactly 1.
bool ModeAnswers(const HubButton& button) {
  return button.modeButton < 0 || Progress.Unlocked[HubModeButtons[button.modeButton].progressFlag] == 1;
}

int RollObjectOf(const HubButton& button) {
  return button.modeButton < 0 ? button.rollObject : ModeButtonFirstId[button.modeButton];
}

// The first button of the table that holds the cursor, in the click's or the roll-over's box.
const HubButton* HubButtonUnderCursor(bool click) {
  const bool inColumn = CursorInColumn();
  for (const HubButton& button : HubButtons) {
    if (button.inColumn && !inColumn) continue;
    if (!ModeAnswers(button)) continue;
    if (MouseInBox(click ? button.click : button.roll)) return &button;
  }
  return nullptr;
}

void AppendModeButton(int row) {
  const HubModeButton& mode = HubModeButtons[row];
  // The texture list keeps its own copy of each name: the rows need them only while built.
  char files[ButtonPictureCount][kPictureNameSize];
  ObjectDescriptor rows[ButtonPictureCount] = {};
  for (int n = 0; n < ButtonPictureCount; ++n) {
    ButtonPictureName(mode.path, n + 1, files[n], kPictureNameSize);
    rows[n].model = 0;
    rows[n].kind = KindSprite;
    rows[n].x = mode.x;
    rows[n].y = mode.y;
    rows[n].z = LayerBack;
    rows[n].spriteMode = SpriteScreen;
    rows[n].scale = 3.09f;
    rows[n].fileName = files[n];
  }
  const int first = AppendSceneObjects(rows, ButtonPictureCount);
  ModeButtonFirstId[row] = first;
  HideObjectRange(first, first + ButtonPictureCount - 1);
}

void HubClickPass() {
  const HubButton* button = HubButtonUnderCursor(true);
  if (!button) return;
  PlayGeneralClick();
  if (button->gameMode >= 0) GameMode = button->gameMode;
  StopSound(CurrentVoiceClip);
  StopChannelFront(ChannelVoiceOver);
  if (button->stopsMusic) StopTrack();
  PressAnimation press = {button->pressFirst, button->pressLast, button->nextState};
  if (button->modeButton >= 0) {
    const int first = ModeButtonFirstId[button->modeButton];
    press = {first + 1, first + ButtonPictureCount - 1, button->nextState};
  }
  StartPressAnimation(press);
}

void HubRollOverPass() {
  const HubButton* button = HubButtonUnderCursor(false);
  if (button) {
    PlayRollOnNewButton(button->number);
    LastHubButton = button->number;
    // One item per button, so moving straight onto another button shows its own picture.
    ObjectRange ranges[HubButtonCount];
    for (int i = 0; i < HubButtonCount; ++i) ranges[i] = {RollObjectOf(HubButtons[i]), RollObjectOf(HubButtons[i])};
    UpdateHoverAnimation(ranges, static_cast<int>(button - HubButtons));
    return;
  }
  LastHubButton = 0;
  UpdateHoverAnimation(nullptr, -1);
  if (!InSpan(MouseX, HubRightPart) && !CursorInColumn()) RollPlayed = 0;
}

void WatchHiddenSequence() {
  // KeyPressed records only the keys it is asked about; ask about each letter every frame.
  for (int i = 0; i < HiddenSequenceLength; ++i) KeyPressed(HiddenSequence[i]);
}

}  // namespace

void HubEnter() {
  HubVisited = true;
  LoadSceneObjects(HubScene, HubSceneRows);
  PlayTrack(LobbyMusicTrack);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  SetChannelQueueMode(ChannelRollover, true);
  HideObjectRange(HubFirstSideButtonObject, HubLastSideButtonObject);
  for (int row = 0; row < HubModeButtonCount; ++row) {
    ModeButtonFirstId[row] = -1;
    if (Progress.Unlocked[HubModeButtons[row].progressFlag] != 0) {
      AppendModeButton(row);
    } else if (SceneObject* label = GetObject(HubModeButtons[row].labelObject)) {
      label->visible = 0;
    }
  }
}

void HubFrame(float dt) {
  // A press flip-book runs to its state change; no key is watched meanwhile either.
  if (StepMenuFrame(dt)) return;
  UpdateCursor();
  if (MouseButtonPressed(0)) {
    HubClickPass();
  } else {
    HubRollOverPass();
  }
  WatchHiddenSequence();
}
