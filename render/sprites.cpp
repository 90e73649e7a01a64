#include "render/sprites.h"

#include <GL/gl.h>

#include "shell/gl_window.h"

SpriteObject::SpriteObject() {
  kind = KindSprite;
  mode = SpriteWorld;
}

void DrawUnitQuad() {
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex3f(-1.0f, -1.0f, 0.0f);
  glTexCoord2f(1.0f, 0.0f);
  glVertex3f(1.0f, -1.0f, 0.0f);
  glTexCoord2f(1.0f, 1.0f);
  glVertex3f(1.0f, 1.0f, 0.0f);
  glTexCoord2f(0.0f, 1.0f);
  glVertex3f(-1.0f, 1.0f, 0.0f);
  glEnd();
}

void SpriteObject::Draw() {
  if (!visible) return;
  glFrontFace(GL_CCW);
  // Fully transparent texels are neither drawn nor written to the depth buffer.
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.0025f);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  glScalef(scale.x, scale.y, 1.0f);
  // Without a texture of its own the sprite keeps whatever was bound last.
  if (textureId >= 0) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textureId));
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

  if (mode == SpriteWorld) {
    glTranslatef(position.x, position.y, position.z);
    DrawUnitQuad();
  } else if (mode == SpriteScreen) {
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, static_cast<double>(ScreenWidth), 0.0, static_cast<double>(ScreenHeight), -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(position.x, position.y, position.z);
    // Whole pixels: a size of 10.9 by 20.5 draws 10 by 20.
    const float w = static_cast<float>(static_cast<int>(scale.x));
    const float h = static_cast<float>(static_cast<int>(scale.y));
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(0.0f, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(w, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(w, h);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(0.0f, h);
    glEnd();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glEnable(GL_DEPTH_TEST);
  }

  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
}
