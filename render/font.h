// The game's one bitmap font: a 16 by 16 grid of glyphs in one texture and one display list per
// glyph. Built once at start and kept until the program ends, outside the shared texture list.
#pragma once
#include <cstdint>

constexpr const char* FontFileName = "Data/font_small.tga";
constexpr int FontGlyphCount = 256;
constexpr int FontGlyphWidth = 15;   // pixels of one drawn glyph quad
constexpr int FontGlyphHeight = 22;
constexpr int FontAdvance = 13;      // glyphs overlap by 2 pixels

extern uint32_t FontTexture;  // 0 when the picture could not be read
extern uint32_t FontBase;     // first of the 256 display lists

// Loads the font picture; false when it cannot be read (text then draws untextured).
bool LoadFontTexture();
// The font texture, then the 256 glyph lists.
void BuildFont();
// Deletes the glyph lists and the font texture.
void KillFont();
// Draws text with its first glyph's lower-left corner at pixel (x, y), origin bottom left.
// Set 0 draws code k as glyph k - 32, set 1 (or above) as glyph k + 96.
void PrintString(int x, int y, const char* text, int set);

// The glyph a character code draws in a set, or -1 when it falls outside the 256 glyphs.
int GlyphForCharacter(signed char code, int set);
// Texture coordinates of a glyph cell's top-left corner.
void GlyphCellOrigin(int glyph, float* u, float* v);
