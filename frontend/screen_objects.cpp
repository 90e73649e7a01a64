/*
 * Finds scene objects by id to move, show or hide them, doing nothing for an unknown id. Moves go
 * through PlacedAt; the visible flag needs no position, so it is reached through GetObject
 * directly.
 */
#include "frontend/screen_objects.h"

#include "render/scene_objects.h"

// Cameras and emitters are turned away before the cast to PlacedObject.
PlacedObject* PlacedAt(int id) {
  SceneObject* object = GetObject(id);
  if (!object || object->kind == KindCamera || object->kind == KindEmitter) return nullptr;
  return static_cast<PlacedObject*>(object);
}

void MoveObjectTo(int id, float x, float y) {
  if (PlacedObject* object = PlacedAt(id)) object->SetPosition(x, y, object->position.z);
}

void MoveObjectX(int id, float x) {
  if (PlacedObject* object = PlacedAt(id)) object->SetPosition(x, object->position.y, object->position.z);
}

void MoveObjectY(int id, float y) {
  if (PlacedObject* object = PlacedAt(id)) object->SetPosition(object->position.x, y, object->position.z);
}

void SetVisible(int id, bool visible) {
  if (SceneObject* object = GetObject(id)) object->visible = visible ? 1 : 0;
}

bool IsVisible(int id) {
  SceneObject* object = GetObject(id);
  return object && object->visible;
}
