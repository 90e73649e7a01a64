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

// Each makes the folders and returns false when the file cannot be written.
bool WriteTgaPicture(const std::string& path, const TestPicture& picture, int bits);  // 24 or 32
bool WriteBmpPicture(const std::string& path, const TestPicture& picture);            // 24 bits
bool WriteGymPicture(const std::string& path, const TestPicture& picture, int bits);  // raw; power-of-two sides
bool WriteJpegPicture(const std::string& path, const TestPicture& picture, int quality = 95);

}  // namespace testsupport
