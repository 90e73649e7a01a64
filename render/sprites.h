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

// Screen sprites drawn one after another share their set-up: the sprite state and the screen's
// projection are set at the first visible sprite and put back when the batch ends, and a texture
// already bound is not bound again. Each sprite draws as SpriteObject::Draw would, and the state
// after the batch is the state after the last sprite's Draw.
class ScreenSpriteBatch {
 public:
  ScreenSpriteBatch() = default;
  ~ScreenSpriteBatch();
  ScreenSpriteBatch(const ScreenSpriteBatch&) = delete;
  ScreenSpriteBatch& operator=(const ScreenSpriteBatch&) = delete;
  void Add(const SpriteObject& sprite);  // a screen sprite; hidden ones draw nothing

 private:
  bool begun_ = false;
  int32_t bound_ = -1;  // the texture this batch bound last
};
