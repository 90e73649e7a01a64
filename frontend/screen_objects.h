// The small object look-ups and moves the menu screens make on their own scene.
#pragma once

struct PlacedObject;

// The object of that id when it has a place (not the camera), else null.
PlacedObject* PlacedAt(int id);
// Moves an object, keeping what is not given; nothing when there is no such object.
void MoveObjectTo(int id, float x, float y);
void MoveObjectX(int id, float x);
