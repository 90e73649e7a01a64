/*
 * Shows the loading picture for a set number of frames, then runs the title as a step machine.
 * TitleEnter builds the scene, and TitleFrame moves TitleStep through blank frames, logos and
 * movies to the menu. TitleStep outlives the scene, so a later entry goes straight to the menu.
 * There each frame runs either the click pass or the roll-over pass, and a click starts a press
 * flip-book whose end makes the state change.
 */
#include "frontend/loading_title.h"

#include <cmath>

#include "audio/movie_player.h"
#include "audio/music_track.h"
#include "frontend/hub.h"
#include "frontend/menu_buttons.h"
#include "frontend/progress.h"
#include "frontend/screen_objects.h"
#include "frontend/screens.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "tables/frontend_tables.h"

int32_t LoadingFrameCount = 0;
int32_t TitleStep = TitleStartup;
int32_t TitleFrameCount = 0;
int32_t TitleSoundsLoaded = 0;
float LogoStart1 = 0.0f, LogoClock1 = 0.0f;
float LogoStart2 = 0.0f, LogoClock2 = 0.0f;

namespace {

// The large item whose column and band hold the cursor, -1 for none.
int LargeItemUnderCursor() {
  if (!InSpan(MouseY, TitleBandRows)) return -1;
  for (int item = 0; item < TitleLargeItemCount; ++item) {
    if (InSpan(MouseX, TitleItemColumns[item]) && HitTestTitleMenu(item)) return item;
  }
  return -1;
}

void PlayMovies(const char* const* names) {
  for (int i = 0; i < TitleMovieCount; ++i) PlayMovie(names[i], 1);
}

void TitleClickPass() {
  // A copy, so the change of nextState below holds for this click alone and leaves TitlePressTable
  // as it is.
  PressAnimation press;
  if (MouseInBox(TitleQuitBox)) {
    PlayGeneralClick();
    press = TitlePressTable[TitleQuit];
  } else {
    const int item = LargeItemUnderCursor();
    if (item < 0) return;
    press = TitlePressTable[item];
    if (item == TitleNewGame && HubVisited) {
      // Progress exists: ask before wiping it, without the click sound.
      press.nextState = StateResetConfirm;
    } else {
      PlayHubClick();
    }
  }
  StartPressAnimation(press);
}

void TitleRollOverPass() {
  int item = -1;
  if (MouseInBox(TitleQuitBox)) {
    item = TitleQuit;
    PlayGeneralRoll();
  } else {
    item = LargeItemUnderCursor();
    if (item >= 0) {
      PlayHubRoll();
    } else {
      // Cleared only when the cursor is on no item, so sliding straight from one item to the next
      // gives no second roll-over sound.
      RollPlayed = 0;
    }
  }
  UpdateHoverAnimation(TitleHoverRanges, item);
}

}  // namespace

void LoadingEnter() {
  LoadSceneObjects(LoadingScene, LoadingSceneRows);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
}

void LoadingFrame(float) {
  if (LoadingFrameCount >= LoadingFramesShown) {
    // The counter outlives the scene; without this a second visit would end on its first frame.
    LoadingFrameCount = 0;
    SetGameState(StateTitle);
    return;
  }
  ++LoadingFrameCount;
}

void TitleEnter() {
  StopTrack();
  LoadSceneObjects(TitleScene, TitleSceneRows);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  HideObjectRange(TitleFirstButtonObject, TitleLastButtonObject);
  if (!TitleSoundsLoaded) {
    TitleSoundsLoaded = 1;
    Progress = ProgressRecord{};
    ChosenDancer = 0;
    LoadUiSounds();
    // The intro shows each picture when its turn comes.
    HideObjectRange(TitlePictureObject, TitleLastButtonObject);
  } else {
    // The intro has run by now, so TitleFrame no longer starts the music and it has to start here.
    PlayTrack(LobbyMusicTrack);
    SetVisible(TitleSecondLogoObject, false);
    SetVisible(TitleFirstLogoObject, false);
    SetVisible(TitleLoadingObject, false);
  }
}

// Start and clock are set to the same StateTime, so their difference is the time shown: with a
// start of 0.5 and 3 seconds, the logo goes in the first frame whose clock passes 3.5.
void TitleSplashStep1(float dt) {
  LogoClock1 += dt;
  if (LogoClock1 > LogoStart1 + TitleLogoSeconds || KeyPressed(DIK_ESCAPE)) {
    SetVisible(TitleFirstLogoObject, false);
    SetVisible(TitleSecondLogoObject, true);
    ++TitleStep;
  }
}

void TitleSplashStep2(float dt) {
  LogoClock2 += dt;
  if (LogoClock2 > LogoStart2 + TitleLogoSeconds || KeyPressed(DIK_ESCAPE)) {
    SetVisible(TitleSecondLogoObject, false);
    ++TitleStep;
  }
}

bool HitTestTitleMenu(int item) {
  if (item < 0 || item >= TitleLargeItemCount) return false;
  const MenuLine& line = TitleMenuLines[item];
  const float x = static_cast<float>(MouseX);
  const float y = static_cast<float>(MouseY);
  // The strict test also keeps x1 - x0 above zero for the division below. On a line from (100,
  // 200) to (300, 240), x = 150 gives lineY = 200 + 50 * 40 / 200 = 210.
  if (!(line.x0 < x && x < line.x1)) return false;
  const float lineY = line.y0 + (x - line.x0) * (line.y1 - line.y0) / (line.x1 - line.x0);
  return std::fabs(y - lineY) < TitleBandHalfHeight;
}

void TitleFrame(float dt) {
  StateTime += dt;
  if (TitleStep == TitleStartup) {
    if (TitleFrameCount < TitleStartupFrames) {
      ++TitleFrameCount;
      return;
    }
    PlayMovies(TitleLogoMovies);
    TitleStep = TitleLogo1;
    LogoStart1 = LogoClock1 = StateTime;
    SetVisible(TitleFirstLogoObject, true);
  }
  if (TitleStep == TitleLogo1) {
    TitleSplashStep1(dt);
    // The second logo's clock starts when the first logo ends.
    LogoStart2 = LogoClock2 = StateTime;
  }
  if (TitleStep == TitleLogo2) {
    TitleSplashStep2(dt);
  } else if (TitleStep == TitleMovies) {
    // The movies wait for the frame after the second logo is hidden, because this branch is the
    // else of the logo's own step.
    PlayMovies(TitleIntroMovies);
    TitleStep = TitleMenu;
    PlayTrack(LobbyMusicTrack);
    ShowObjectRange(TitlePictureObject, TitleCursorObject);
  }
  if (IsPressAnimationRunning()) {
    UpdatePressAnimation();
    return;
  }
  if (TitleStep != TitleMenu) return;
  UpdateCursorObject(TitleCursorObject);
  if (MouseButtonPressed(0)) {
    TitleClickPass();
  } else {
    TitleRollOverPass();
  }
}

void ResetTitleForTest() {
  LoadingFrameCount = 0;
  TitleStep = TitleStartup;
  TitleFrameCount = 0;
  TitleSoundsLoaded = 0;
  LogoStart1 = LogoClock1 = LogoStart2 = LogoClock2 = 0.0f;
}
