#include "render/scene.h"

#include <GL/gl.h>

#include <cstdio>

#include "render/dance_camera.h"
#include "render/font.h"
#include "render/scene_objects.h"
#include "render/sprites.h"
#include "shell/globals.h"

namespace {

// What the game handed over: per-state drawers indexed by CurrentState, and the dancers' gate.
const ScreenDrawer* textDrawers = nullptr;
const ScreenDrawer* overlayDrawers = nullptr;
int drawerStates = 0;
AnimationGate animationGate = nullptr;

void AnimateGated(SceneObject* object, float dt) {
  float step = dt;
  if (!animationGate || animationGate(object->kind, dt, &step)) AnimateObjectKind(object, step);
}

// Every SpriteScreen sprite of one layer, in ascending id.
void DrawScreenLayer(float layer) {
  ScreenSpriteBatch batch;
  for (auto& entry : SceneObjects) {
    SceneObject* object = entry.second;
    if (object->kind != KindSprite) continue;
    auto* sprite = static_cast<SpriteObject*>(object);
    if (sprite->mode != SpriteScreen || sprite->position.z != layer) continue;
    batch.Add(*sprite);
  }
}

void DrawForState(const ScreenDrawer* table) {
  if (!table || CurrentState < 0 || CurrentState >= drawerStates) return;
  if (table[CurrentState]) table[CurrentState]();
}

}  // namespace

void SetScreenDrawers(const ScreenDrawer* text, const ScreenDrawer* overlay, int stateCount) {
  textDrawers = text;
  overlayDrawers = overlay;
  drawerStates = stateCount;
}

void SetAnimationGate(AnimationGate gate) { animationGate = gate; }

void UpdateScene(float dt) {
  // The walk goes by id, looking each next id up afresh, so whatever a callback does to the
  // registry (flagging, deleting, even clearing it) never leaves the walk on a freed entry. A
  // callback that changed the state cleared the scene: the walk ends there, and the new screen's
  // objects wait for the next frame.
  const uint32_t scene = SceneClearCount();
  auto it = SceneObjects.begin();
  while (it != SceneObjects.end()) {
    const int id = it->first;
    SceneObject* object = it->second;
    if (object->update) object->update(object, dt);
    if (SceneClearCount() != scene) return;
    it = SceneObjects.find(id);
    if (it != SceneObjects.end() && it->second == object) {
      AnimateGated(object, dt);
      if (SceneClearCount() != scene) return;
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
  DrawForState(textDrawers);                         // the screen's text
  DrawScreenLayer(static_cast<float>(LayerMiddle));  // pass C
  DrawForState(overlayDrawers);                      // the screen's overlay (the dance score)
  DrawScreenLayer(static_cast<float>(LayerFront));  // pass D
}
