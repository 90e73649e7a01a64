/*
 * Clears all panels away in each active frame and brings back the pair belonging to the area under
 * the cursor, then speaks its clip after a short rest. The same code serves the help state and the
 * pause overlay; HelpObject translates scene ids between them, and InPauseMenu decides what else
 * may be touched, such as music, cursor and StateTime.
 */
#include "frontend/help.h"

#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "frontend/pause_overlay.h"
#include "frontend/screen_objects.h"
#include "render/lights.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "tables/frontend_tables.h"

float HelpClock = 0.0f;
int32_t HelpTopic = 0;
float HelpHoverStart = 0.0f;
int32_t HelpClipPending = 1;
int32_t HelpOverlayAdded = 0;
int32_t HelpOverlayFirstId = 0;

namespace {

constexpr int FirstPanel = 3;   // panels 3 to 8, highlights 9 to 14
constexpr int LastPanel = 14;

// Object k of the help scene; in the pause menu its overlay row k - 2.
int HelpObject(int k) { return InPauseMenu(HelpBack) ? HelpOverlayFirstId + k - 2 : k; }

void ShowAreaUnderCursor() {
  for (const HelpArea& area : HelpAreas) {
    if (!MouseInBox(area.left, area.right, area.bottom, area.top)) continue;
    MoveObjectX(HelpObject(area.panelObject), 0.0f);
    MoveObjectX(HelpObject(area.highlightObject), area.highlightX);
    // A new area restarts the wait and arms its clip once.
    if (HelpTopic != area.topic) {
      HelpTopic = area.topic;
      HelpHoverStart = HelpClock;
      HelpClipPending = 1;
    }
    // An area entered at clock 12.0 speaks in the first frame past 13.0. Moving straight from
    // another area does not cut the old clip; the new one waits for it to end.
    if (HelpClock > HelpHoverStart + 1.0f && !IsSoundPlaying(CurrentVoiceClip) && HelpClipPending) {
      CurrentVoiceClip = AddAndPlaySound(0, area.clip, ChannelVoiceOver, 0);
      HelpClipPending = 0;
    }
    return;
  }
  // Leaving all areas does silence the clip, once, on the frame the topic drops to 0.
  if (HelpTopic != 0) {
    HelpTopic = 0;
    HelpClipPending = 1;
    HelpHoverStart = 0.0f;
    StopSound(CurrentVoiceClip);
  }
}

}  // namespace

void HelpEnter() {
  if (!InPauseMenu(HelpBack)) {
    LoadSceneObjects(HelpScene, HelpSceneRows);
    HideObjectRange(15, 25);
    AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
    StopTrack();  // the help screen is quiet
  } else {
    AppendOverlayOnce(HelpOverlay, HelpOverlayRows, &HelpOverlayAdded, &HelpOverlayFirstId);
  }
}

void HelpFrame(float dt) {
  const bool pause = InPauseMenu(HelpBack);
  if (!pause) StateTime += dt;
  HelpClock += dt;
  if (IsPressAnimationRunning()) {
    UpdatePressAnimation();
    return;
  }
  if (pause) MoveObjectX(HelpOverlayFirstId, 0.0f);
  // Must run before ShowAreaUnderCursor, which moves one pair back. With an overlay starting at id
  // 40, panel 3 is object 41.
  for (int k = FirstPanel; k <= LastPanel; ++k) MoveObjectX(HelpObject(k), 800.0f);

  const bool click = MouseButtonPressed(0);
  if (!click) BackButtonRollOver(HelpBack);
  ShowAreaUnderCursor();
  if (!pause) UpdateCursor();

  if (click && MouseInBox(HelpBack.click)) {
    PlayGeneralClick();
    if (!pause) {
      PlayTrack(LobbyMusicTrack);
    } else {
      // The overlay stays in the dance's scene for the next opening, so it is moved out of view,
      // not removed.
      MoveObjectX(HelpOverlayFirstId, 800.0f);
    }
    LeaveByBack(HelpBack);
  }
}
