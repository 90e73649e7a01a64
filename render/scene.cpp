#include "render/scene.h"

#include <GL/gl.h>

#include <cstdio>

#include "frontend/options.h"
#include "frontend/quiz.h"
#include "frontend/save_name.h"
#include "frontend/saved_dances.h"
#include "frontend/saved_games.h"
#include "gameplay/countdown.h"
#include "gameplay/dance_state.h"
#include "gameplay/phrase_table.h"
#include "render/dance_camera.h"
#include "render/font.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "shell/app.h"
#include "shell/game_state.h"

namespace {

void AnimateGated(SceneObject* object, float dt) {
  float step = dt;
  if (AnimationStep(object->kind, dt, &step)) AnimateObjectKind(object, step);
}

// Every SpriteScreen sprite of one layer, in ascending id.
void DrawScreenLayer(float layer) {
  for (auto& entry : SceneObjects) {
    SceneObject* object = entry.second;
    if (object->kind != KindSprite) continue;
    auto* sprite = static_cast<SpriteObject*>(object);
    if (sprite->mode != SpriteScreen || sprite->position.z != layer) continue;
    sprite->Draw();
  }
}

void DrawStateText() {
  switch (CurrentState) {
    case StateQuiz: DrawQuiz(); break;
    case StateLoadScreen:
      DrawDanceListLower();
      DrawGameList();
      break;
    case StateSaveGame:
      DrawTypedName();
      DrawGameList();
      break;
    case StateSaveDance:
      DrawTypedName();
      DrawDanceList();
      break;
    case StateOptions: DrawVolumeValues(); break;
    default: break;
  }
}

void DrawDanceOverlay() {
  if (PauseMenuState == PauseNone) {
    if (DancePhase == PhaseLeadIn) FireCountDownCues(5.0f - StateTime);
    if (GameMode != ModePractice && !ReplayFlag) {
      char text[16];
      std::snprintf(text, sizeof text, "%d", static_cast<int>(Score));
      PrintString(ScoreTextX(Score), 58, text, 0);
    }
  } else if (PauseMenuState == PauseOptions) {
    DrawVolumeValues();
  }
}

}  // namespace

bool AnimationStep(int kind, float dt, float* step) {
  *step = dt;
  const bool lead = kind == KindLeadDancer || kind == KindMd2Dancer;
  const bool backup = kind == KindBackupDancer || kind == KindMd2BackupDancer;
  if (!lead && !backup) return true;
  // The dancers hold their first pose through the lead-in and start once the opening move is
  // due; after the song they keep dancing; the back-up dancer also dances in free play.
  const bool dance = CurrentState == StateDance;
  if (dance && DancePhase == PhaseLeadIn) {
    *step = 0.0f;
    return true;
  }
  return (dance && StateTime > OpeningMoveTime) || DancePhase == PhaseAfterSong ||
         (backup && CurrentState == StateFreePlay);
}

int ScoreTextX(int score) {
  if (score <= 9) return 136;
  if (score <= 99) return 122;
  if (score <= 999) return 108;
  if (score <= 9999) return 94;
  if (score <= 99999) return 80;
  return 66;
}

void FireCountDownCues(float t) {
  if (t < 0.0f) return;
  if (t < 4.0f && CountDownCues[0]) {
    CountDownCues[0] = 0;
    ShowCountDown3();
  }
  if (t < 3.0f && CountDownCues[1]) {
    CountDownCues[1] = 0;
    ShowCountDown2();
  }
  if (t < 2.0f && CountDownCues[2]) {
    CountDownCues[2] = 0;
    ShowCountDown1();
  }
  if (t < 1.0f && CountDownCues[3]) {
    CountDownCues[3] = 0;
    ShowCountDownGo();
  }
}

void UpdateScene(float dt) {
  // The walk goes by id, looking each next id up afresh, so whatever a callback does to the
  // registry (flagging, deleting, even clearing it) never leaves the walk on a freed entry.
  auto it = SceneObjects.begin();
  while (it != SceneObjects.end()) {
    const int id = it->first;
    SceneObject* object = it->second;
    if (object->update) object->update(object, dt);
    it = SceneObjects.find(id);
    if (it != SceneObjects.end() && it->second == object) {
      AnimateGated(object, dt);
      it = SceneObjects.find(id);
    }
    if (it != SceneObjects.end() && it->second == object && object->deletePending) {
      DeleteObject(it);
    }
    it = SceneObjects.upper_bound(id);
  }
}

void RenderScene() {
  const float lightDirection[4] = {-0.5f, 1.0f, 0.3f, 0.0f};
  glLightfv(GL_LIGHT0, GL_POSITION, lightDirection);

  // Object 0 is the view. A scene without a camera there is drawn from the origin instead of
  // reading a camera that does not exist.
  SceneObject* first = GetObject(0);
  DanceCamera* camera = (first && first->kind == KindCamera) ? static_cast<DanceCamera*>(first) : nullptr;
  float view[16];
  if (camera) {
    ScaleMatrixTranslation(-1.0f, camera->matrix, view);
  } else {
    LoadIdentityMatrix(view);
  }

  // Pass A: the 3-D world. Draw callbacks may look objects up, so the walk goes by id.
  auto it = SceneObjects.begin();
  while (it != SceneObjects.end()) {
    const int id = it->first;
    SceneObject* object = it->second;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (camera) {
      glRotatef(camera->pitch, 1.0f, 0.0f, 0.0f);
      glRotatef(camera->yaw, 0.0f, 1.0f, 0.0f);
      glRotatef(camera->roll, 0.0f, 0.0f, 1.0f);
    }
    glMultMatrixf(view);
    if (object->draw) object->draw(object);
    it = SceneObjects.find(id);
    if (it != SceneObjects.end() && it->second == object) DrawObjectKind(object);
    it = SceneObjects.upper_bound(id);
  }

  DrawScreenLayer(static_cast<float>(LayerBack));  // pass B
  DrawStateText();
  DrawScreenLayer(static_cast<float>(LayerMiddle));  // pass C
  if (CurrentState == StateDance) DrawDanceOverlay();
  DrawScreenLayer(static_cast<float>(LayerFront));  // pass D
}
