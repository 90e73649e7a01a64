// The font picture the game's text is drawn from, made for drawing tests: every glyph cell of
// the 16 by 16 grid in a colour of its own, so a test can tell which glyph landed where.
#pragma once
#include <cstdint>
#include <string>

#include "tests/support/picture_files.h"

namespace testsupport {

// The colour (RGBA, opaque) of glyph cell g: column g % 16, row g / 16 counted from the top.
void FontCellColour(int glyph, uint8_t out[4]);
// 256 x 256, each 15 x 11 cell counted from the top left filled with its colour, the rest black.
TestPicture FontPicture();
// A picture of one colour.
TestPicture SolidPicture(int width, int height, const uint8_t rgba[4]);
// FontPicture as the 24-bit TGA file the game reads.
bool WriteFontPicture(const std::string& path);

}  // namespace testsupport
