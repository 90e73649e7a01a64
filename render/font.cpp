/*
 * Draws text as textured quads through OpenGL display lists. BuildFont uploads the font picture
 * and compiles one list per glyph, using GlyphCellOrigin for its texture corner; PrintString then
 * maps each character through GlyphForCharacter and calls that list. FontTexture and FontBase
 * carry the state between them, with 0 meaning absent, and KillFont returns both to 0.
 */
#include "render/font.h"

#include <GL/gl.h>

#include "render/formats/tga.h"
#include "shell/gl_window.h"

uint32_t FontTexture = 0;
uint32_t FontBase = 0;

// A glyph cell in texture coordinates: 15 by 11 of 256 texels; the glyph fills its top 0.033.
constexpr float CellWidth = 0.05859374f;
constexpr float CellHeight = 0.0429688f;
constexpr float GlyphWidthUV = 0.05859f;
constexpr float GlyphHeightUV = 0.033f;

bool LoadFontTexture() {
  GLenum format = GL_RGB;
  ImageRecord* image = LoadTGA(FontFileName, &format);
  if (!image || !image->data) {
    FreeImageRecord(image);
    return false;
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // Rows of three-byte pixels need not end on a 4-byte boundary, which GL assumes by default.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, 4, static_cast<GLsizei>(image->width), static_cast<GLsizei>(image->height), 0,
               format, GL_UNSIGNED_BYTE, image->data);
  FontTexture = name;
  // glTexImage2D has already copied the pixels, so the record can go.
  FreeImageRecord(image);
  return true;
}

void GlyphCellOrigin(int glyph, float* u, float* v) {
  const int column = glyph % 16;
  const int row = glyph / 16;
  *u = static_cast<float>(column) * CellWidth;
  *v = 1.0f - static_cast<float>(row) * CellHeight;
}

void BuildFont() {
  LoadFontTexture();
  FontBase = glGenLists(FontGlyphCount);
  for (int i = 0; i < FontGlyphCount; ++i) {
    float u = 0.0f, v = 0.0f;
    GlyphCellOrigin(i, &u, &v);
    glNewList(FontBase + static_cast<GLuint>(i), GL_COMPILE);
    glBegin(GL_QUADS);
    glTexCoord2f(u, v - GlyphHeightUV);
    glVertex2i(0, 0);
    glTexCoord2f(u + GlyphWidthUV, v - GlyphHeightUV);
    glVertex2i(FontGlyphWidth, 0);
    glTexCoord2f(u + GlyphWidthUV, v);
    glVertex2i(FontGlyphWidth, FontGlyphHeight);
    glTexCoord2f(u, v);
    glVertex2i(0, FontGlyphHeight);
    glEnd();
    // The move is compiled into the list, so consecutive calls place each glyph 13 pixels after
    // the last.
    glTranslatef(static_cast<float>(FontAdvance), 0.0f, 0.1f);
    glEndList();
  }
}

void KillFont() {
  if (FontBase) glDeleteLists(FontBase, FontGlyphCount);
  FontBase = 0;
  if (FontTexture) {
    GLuint name = FontTexture;
    glDeleteTextures(1, &name);
  }
  FontTexture = 0;
}

// The code is signed, so bytes from 0x80 up count as negative: 'A' (65) gives 33 in set 0 and 161
// in set 1, while byte 0xFF (-1) gives -1 in set 0 and 95 in set 1.
int GlyphForCharacter(signed char code, int set) {
  const int s = set >= 1 ? 1 : set;
  const int glyph = static_cast<int>(code) - 32 + 128 * s;
  return (glyph >= 0 && glyph < FontGlyphCount) ? glyph : -1;
}

void PrintString(int x, int y, const char* text, int set) {
  glFrontFace(GL_CCW);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_ALPHA_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, FontTexture);
  glDisable(GL_DEPTH_TEST);

  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0.0, static_cast<double>(ScreenWidth), 0.0, static_cast<double>(ScreenHeight), -10.0, 10.0);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(static_cast<float>(x), static_cast<float>(y), -1.0f);

  // One list per character; a code outside the font's 256 glyphs must never reach some other
  // display list, so it draws nothing and does not advance.
  if (text && FontBase) {
    for (const char* p = text; *p; ++p) {
      const int glyph = GlyphForCharacter(static_cast<signed char>(*p), set);
      if (glyph >= 0) glCallList(FontBase + static_cast<GLuint>(glyph));
    }
  }

  // Both pushes are undone here, which also discards the glyph advances; modelview comes last and
  // stays the current matrix mode.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glEnable(GL_DEPTH_TEST);
}
