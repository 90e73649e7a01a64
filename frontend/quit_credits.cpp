#include "frontend/quit_credits.h"

#include "audio/movie_player.h"
#include "audio/music_track.h"
#include "audio/sound_manager.h"
#include "frontend/menu_buttons.h"
#include "frontend/screens.h"
#include "frontend/yes_no_screen.h"
#include "render/lights.h"
#include "render/object_factory.h"
#include "render/scene_objects.h"
#include "shell/globals.h"
#include "shell/input.h"
#include "tables/frontend_tables.h"

int32_t CreditsFrameCount = 0;
int32_t CreditsFadeStarted = 0;

namespace {
// No goes back where the player came from (the title or the hub).
int QuitNo() { return PreviousState; }
int QuitYes() { return StateCredits; }
}  // namespace

void QuitConfirmEnter() { YesNoEnter(QuitConfirmScene); }

void QuitConfirmFrame(float dt) { YesNoFrame(dt, QuitConfirmBoxes, QuitNo, QuitYes); }

void CreditsEnter() {
  // No menu effect can play on the credits.
  for (int& id : UiSoundIds) KillSound(id);
  LoadSceneObjects(CreditsScene, CreditsSceneRows);
  AddLight(LightAmbient, 1, 1, 1, 1, 0, 0, -1);
  // The exit music is made ready, silent and paused, while the exit movie plays.
  PlayTrackMuted(CreditsTrack);
  PauseResumeTrack();
  PlayMovie(CreditsMovie, 1);
  StartTrack(false);
}

void CreditsFrame(float dt) {
  if (CreditsFrameCount < CreditsStillFrames) dt = 0.0f;
  StateTime += dt;
  ++CreditsFrameCount;
  for (int id = CreditsFirstPicture; id <= CreditsLastPicture; ++id) {
    SceneObject* object = GetObject(id);
    if (!object || object->kind == KindCamera) continue;
    PlacedObject* picture = static_cast<PlacedObject*>(object);
    picture->SetPosition(picture->position.x, picture->position.y + dt * CreditsRollSpeed, picture->position.z);
  }
  if (StateTime > CreditsFadeTime && !CreditsFadeStarted) {
    StartMusicFadeOut();
    CreditsFadeStarted = 1;
  }
  if (KeyPressed(DIK_ESCAPE) || StateTime > CreditsEndTime) QuitFlag = 1;
}

void ResetCreditsForTest() {
  CreditsFrameCount = 0;
  CreditsFadeStarted = 0;
}
