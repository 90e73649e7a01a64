// Sprites: textured rectangles, either pictures in the 800 by 600 screen space (backgrounds,
// buttons, the cursor, the meter, lane symbols) or flat pictures standing in the 3-D scene.
#pragma once
#include <cstdint>

#include "render/scene_objects.h"


// Kind KindSprite. Screen sprites: position is the lower-left pixel, z the layer, scale x and y
// the size in pixels. World sprites: the centre lies at (x sx, y sy, z), half-size (sx, sy).
struct SpriteObject : PlacedObject {
  SpriteObject();
  void Draw();

  int32_t mode = SpriteWorld;
};

// One textured quad from (-1, -1) to (1, 1) at z = 0.
void DrawUnitQuad();
