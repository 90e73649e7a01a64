// Pixel boxes of the menu screens and the small object look-ups every screen makes.
#pragma once

struct PlacedObject;

// A box of whole pixels, every edge included (y up).
struct ScreenBox {
  int left, right, bottom, top;
};
constexpr bool InBox(const ScreenBox& box, int x, int y) {
  return x >= box.left && x <= box.right && y >= box.bottom && y <= box.top;
}

// The object of that id when it has a place (not the camera), else null.
PlacedObject* PlacedAt(int id);
// Moves an object, keeping what is not given; nothing when there is no such object.
void MoveObjectTo(int id, float x, float y);
void MoveObjectX(int id, float x);
