#include "render/sprites.h"

#include <GL/gl.h>

#include "render/vertex_arrays.h"
#include "shell/gl_window.h"

namespace {

const float kQuadTexCoords[8] = {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f};

// The state every sprite draws in: counter-clockwise fronts, fully transparent texels neither
// drawn nor written to the depth buffer, blended by their alpha, the texture tinted by the light.
void SpriteState() {
  glFrontFace(GL_CCW);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.0025f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void EndSpriteState() {
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
}

}  // namespace

SpriteObject::SpriteObject() {
  kind = KindSprite;
  mode = SpriteWorld;
}

void DrawUnitQuad() {
  static const float corners[12] = {-1.0f, -1.0f, 0.0f, 1.0f, -1.0f, 0.0f, 1.0f, 1.0f, 0.0f, -1.0f, 1.0f, 0.0f};
  DrawCorners(GL_QUADS, 3, corners, kQuadTexCoords, nullptr, 4);
}

void SpriteObject::Draw() {
  if (!visible) return;
  if (mode == SpriteScreen) {
    ScreenSpriteBatch batch;
    batch.Add(*this);
    return;
  }
  SpriteState();
  glScalef(scale.x, scale.y, 1.0f);
  // Without a texture of its own the sprite keeps whatever was bound last.
  if (textureId >= 0) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textureId));
  if (mode == SpriteWorld) {
    glTranslatef(position.x, position.y, position.z);
    DrawUnitQuad();
  }
  EndSpriteState();
}

ScreenSpriteBatch::~ScreenSpriteBatch() {
  if (!begun_) return;
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glEnable(GL_DEPTH_TEST);
  EndSpriteState();
}

void ScreenSpriteBatch::Add(const SpriteObject& sprite) {
  if (!sprite.visible) return;
  if (!begun_) {
    // Set once for the batch: nothing else draws between the sprites of one pass.
    begun_ = true;
    SpriteState();
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, static_cast<double>(ScreenWidth), 0.0, static_cast<double>(ScreenHeight), -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
  }
  // The scale goes onto the modelview the sprite finds, as each sprite has always left it.
  glScalef(sprite.scale.x, sprite.scale.y, 1.0f);
  if (sprite.textureId >= 0 && sprite.textureId != bound_) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(sprite.textureId));
    bound_ = sprite.textureId;
  }
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(sprite.position.x, sprite.position.y, sprite.position.z);
  // Whole pixels: a size of 10.9 by 20.5 draws 10 by 20.
  const float w = static_cast<float>(static_cast<int>(sprite.scale.x));
  const float h = static_cast<float>(static_cast<int>(sprite.scale.y));
  const float corners[8] = {0.0f, 0.0f, w, 0.0f, w, h, 0.0f, h};
  DrawCorners(GL_QUADS, 2, corners, kQuadTexCoords, nullptr, 4);
  glPopMatrix();
}
