/*
 * Paints a test picture in which a glyph's colour tells its place: red grows with the column,
 * green with the row, so a pixel read back names its glyph.
 */
#include "tests/support/font_picture.h"

namespace testsupport {

void FontCellColour(int glyph, uint8_t out[4]) {
  // Glyph 65 is column 1, row 4: red 30 + 14 = 44, green 30 + 56 = 86. Column or row 15 gives 240,
  // so the byte never overflows.
  out[0] = static_cast<uint8_t>(30 + (glyph % 16) * 14);
  out[1] = static_cast<uint8_t>(30 + (glyph / 16) * 14);
  out[2] = 200;
  out[3] = 255;
}

TestPicture SolidPicture(int width, int height, const uint8_t rgba[4]) {
  TestPicture picture;
  picture.width = width;
  picture.height = height;
  picture.rgba.resize(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = rgba[i % 4];
  return picture;
}

TestPicture FontPicture() {
  const uint8_t black[4] = {0, 0, 0, 255};
  TestPicture picture = SolidPicture(256, 256, black);
  for (int glyph = 0; glyph < 256; ++glyph) {
    uint8_t colour[4];
    FontCellColour(glyph, colour);
    // Cells lie 15 apart across and 11 down, so the grid covers only 240 x 176; glyph 65 starts at
    // (15, 44).
    const int left = (glyph % 16) * 15, top = (glyph / 16) * 11;
    for (int y = top; y < top + 11; ++y) {
      for (int x = left; x < left + 15; ++x) {
        for (int c = 0; c < 4; ++c) picture.rgba[(static_cast<size_t>(y) * 256 + x) * 4 + c] = colour[c];
      }
    }
  }
  return picture;
}

bool WriteFontPicture(const std::string& path) { return WriteTgaPicture(path, FontPicture(), 24); }

}  // namespace testsupport
