// Picture files for the texture tests, each laid out as its format stores it: TGA, BMP and GYM
// with the bottom row first, JPEG with the top row first. Pictures are given top row first.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct TestPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // top row first, 4 bytes a pixel
};
// Top half one colour, bottom half another (RGBA each).
TestPicture TwoBandPicture(int width, int height, const uint8_t top[4], const uint8_t bottom[4]);

// A bitmap built field by field, so a test can write any header the readers must take or refuse.
struct BmpColour {
  uint8_t r, g, b;
};
struct BmpLayout {
  uint32_t width = 1;
  uint32_t height = 1;
  uint16_t bits = 24;
  uint32_t compression = 0;
  uint32_t headerSize = 40;
  uint16_t planes = 1;
  std::vector<BmpColour> palette;  // the rest of the written entries are zero
  int paletteEntries = -1;         // entries written; -1: all 2^bits
  uint32_t coloursUsed = 0;        // the info header's colours-used field
  std::vector<uint8_t> pixels;     // written as given, after the palette and the gap
  uint32_t gap = 0;                // bytes between the palette and the pixel data
  bool overrideOffset = false;     // write offset as the pixel-data offset instead of the true one
  uint32_t offset = 0;
};
std::vector<uint8_t> BmpBytes(const BmpLayout& layout);

// Each makes the folders and returns false when the file cannot be written.
bool WriteTgaPicture(const std::string& path, const TestPicture& picture, int bits);  // 24 or 32
bool WriteBmpPicture(const std::string& path, const TestPicture& picture);            // 24 bits
bool WriteGymPicture(const std::string& path, const TestPicture& picture, int bits);  // raw; power-of-two sides
bool WriteJpegPicture(const std::string& path, const TestPicture& picture, int quality = 95);

}  // namespace testsupport
