/*
 * Turns RGBA pictures into file bytes in memory and writes each file in one go. The TGA, BMP and
 * GYM writers walk the rows from the last to the first, and TGA and BMP also swap red and blue,
 * while JPEG goes through the platform's encoder in the given order. BmpBytes stands apart: it
 * takes its pixel bytes as they are and returns the file's bytes without writing them.
 */
#include "tests/support/picture_files.h"

#include "platform/jpeg.h"
#include "tests/support/model_fixtures.h"

namespace testsupport {

namespace {

using Bytes = std::vector<uint8_t>;

// In a picture 16 wide, pixel (2, 1) starts at byte (16 + 2) * 4 = 72.
const uint8_t* At(const TestPicture& p, int x, int y) { return &p.rgba[(size_t(y) * p.width + x) * 4]; }

// Rounds up to the next exponent: 16 gives 4, 17 gives 5. Only a power of two survives the round
// trip, hence the rule on GYM sides.
int Log2(int v) {
  int e = 0;
  while ((1 << e) < v) ++e;
  return e;
}

}  // namespace

TestPicture TwoBandPicture(int width, int height, const uint8_t top[4], const uint8_t bottom[4]) {
  TestPicture p{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The halving is in whole rows, so an odd height gives the extra row to the bottom: of 5
      // rows, 2 are top and 3 bottom.
      const uint8_t* c = y < height / 2 ? top : bottom;
      p.rgba.insert(p.rgba.end(), c, c + 4);
    }
  return p;
}

bool WriteTgaPicture(const std::string& path, const TestPicture& p, int bits) {
  // Type 2 is uncompressed true colour; the zeros mean no identification text, no colour map and
  // an origin at (0, 0).
  Bytes b = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  fixtures::PutU16(b, p.width);
  fixtures::PutU16(b, p.height);
  b.push_back(uint8_t(bits));
  b.push_back(bits == 32 ? 8 : 0);  // alpha bits; origin at the bottom left
  for (int y = p.height - 1; y >= 0; --y)
    for (int x = 0; x < p.width; ++x) {
      const uint8_t* c = At(p, x, y);
      b.insert(b.end(), {c[2], c[1], c[0]});
      if (bits == 32) b.push_back(c[3]);
    }
  return fixtures::WriteFile(path, b);
}

Bytes BmpBytes(const BmpLayout& s) {
  // Above 8 bits no palette is written, whatever paletteEntries says. Otherwise -1 means the full
  // table: 16 entries at 4 bits, 256 at 8.
  uint32_t paletteEntries = s.bits > 8 ? 0 : s.paletteEntries >= 0 ? uint32_t(s.paletteEntries) : 1u << s.bits;
  // With the default header, 24 bits give 14 + 40 = 54, and 8 bits with a full palette 54 + 1024 =
  // 1078.
  uint32_t offset = 14 + s.headerSize + paletteEntries * 4 + s.gap;
  Bytes b = {'B', 'M'};
  fixtures::PutU32(b, offset + uint32_t(s.pixels.size()));
  fixtures::PutU16(b, 0);
  fixtures::PutU16(b, 0);
  // The override changes this field alone; the pixels stay at the true offset.
  fixtures::PutU32(b, s.overrideOffset ? s.offset : offset);
  fixtures::PutU32(b, s.headerSize);
  fixtures::PutU32(b, s.width);
  fixtures::PutU32(b, s.height);
  fixtures::PutU16(b, s.planes);
  fixtures::PutU16(b, s.bits);
  fixtures::PutU32(b, s.compression);
  for (int i = 0; i < 3; ++i) fixtures::PutU32(b, 0);  // image size, resolutions
  fixtures::PutU32(b, s.coloursUsed);
  fixtures::PutU32(b, 0);
  b.resize(b.size() + (s.headerSize > 40 ? s.headerSize - 40 : 0), 0);
  for (uint32_t i = 0; i < paletteEntries; ++i) {
    BmpColour c = i < s.palette.size() ? s.palette[i] : BmpColour{0, 0, 0};
    b.insert(b.end(), {c.b, c.g, c.r, 0});
  }
  // Filled with a non-zero byte, so a reader that takes the pixels straight after the palette gets
  // values that differ from zero padding.
  b.resize(b.size() + s.gap, 0xEE);
  b.insert(b.end(), s.pixels.begin(), s.pixels.end());
  return b;
}

bool WriteBmpPicture(const std::string& path, const TestPicture& p) {
  // BMP rows are padded to a multiple of 4 bytes: 3 pixels take 9 bytes, stored as 12, while 16
  // pixels take 48 and need none.
  uint32_t stride = (uint32_t(p.width) * 3 + 3) & ~3u;
  Bytes b = {'B', 'M'};
  fixtures::PutU32(b, 54 + stride * p.height);
  fixtures::PutU32(b, 0);
  fixtures::PutU32(b, 54);
  fixtures::PutU32(b, 40);
  fixtures::PutU32(b, p.width);
  fixtures::PutU32(b, p.height);
  fixtures::PutU16(b, 1);
  fixtures::PutU16(b, 24);
  for (int i = 0; i < 6; ++i) fixtures::PutU32(b, 0);
  for (int y = p.height - 1; y >= 0; --y) {
    for (int x = 0; x < p.width; ++x) {
      const uint8_t* c = At(p, x, y);
      b.insert(b.end(), {c[2], c[1], c[0]});
    }
    b.resize(b.size() + (stride - p.width * 3), 0);
  }
  return fixtures::WriteFile(path, b);
}

bool WriteGymPicture(const std::string& path, const TestPicture& p, int bits) {
  // The sides are stored as exponents, so a 16 x 16 picture writes 4 and 4.
  Bytes b = {0xBA, 0xDC, 0x0F, 0x00, uint8_t(bits), uint8_t(Log2(p.width)), uint8_t(Log2(p.height)), 1};
  for (int y = p.height - 1; y >= 0; --y)
    for (int x = 0; x < p.width; ++x) b.insert(b.end(), At(p, x, y), At(p, x, y) + (bits == 32 ? 4 : 3));
  return fixtures::WriteFile(path, b);
}

bool WriteJpegPicture(const std::string& path, const TestPicture& p, int quality) {
  Bytes rgb;
  // Drops the alpha byte of each pixel, as the encoder is given 3 channels.
  for (size_t i = 0; i < p.rgba.size(); i += 4) rgb.insert(rgb.end(), &p.rgba[i], &p.rgba[i] + 3);
  Bytes jpeg;
  return plat::JpegEncode(rgb.data(), p.width, p.height, 3, quality, &jpeg) && fixtures::WriteFile(path, jpeg);
}

}  // namespace testsupport
