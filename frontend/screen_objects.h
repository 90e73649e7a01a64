// The small object look-ups and moves the screens (menus and the dance alike) make on their own
// scene.
#pragma once

struct PlacedObject;

// The object of that id when it has a place (not the camera), else null.
PlacedObject* PlacedAt(int id);
// Moves an object, keeping what is not given; nothing when there is no such object.
void MoveObjectTo(int id, float x, float y);
void MoveObjectX(int id, float x);
void MoveObjectY(int id, float y);
// Sets or reads an object's visible flag; nothing (false) when there is no such object.
void SetVisible(int id, bool visible);
bool IsVisible(int id);
