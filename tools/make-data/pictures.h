// Stand-in pictures for the placeholder data: a distinct colour with a readable label, written in
// whatever format the file's extension names, rows laid out as the game's readers expect.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace makedata {

// Picks the format by the extension (.tga, .bmp, .jpg/.jpeg, .gym, either case) and writes a
// width x height picture carrying label; folders are made as needed. False (after a line on
// stderr) when the extension is unknown or the file cannot be written.
bool WritePlaceholderPicture(const std::string& path, int width, int height, const std::string& label);

// The font picture the bitmap font reads ("Data/font_small.tga" under root): 256 x 256, 16 x 16
// cells of 15 x 11 texels from the top left, glyph in the top of each cell, white on transparent.
bool WriteFontPicture(const std::string& root);

// An RGBA picture, top row first, that the writers below encode.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4
};
// Every pixel clear (transparent black).
Picture ClearPicture(int width, int height);
Picture MakeLabelPicture(int width, int height, const std::string& label);
// As MakeLabelPicture, its fill moved towards white (shade > 0) or black (shade < 0) by that
// fraction, and its edge, thicker, in edgeRgb (three bytes) when that is given.
Picture MakeShadedLabelPicture(int width, int height, const std::string& label, float shade, const uint8_t* edgeRgb);
// Only the label's letters, white, on a clear picture.
Picture MakeTextPicture(int width, int height, const std::string& text);
bool WritePicture(const std::string& path, const Picture& picture);

}  // namespace makedata
