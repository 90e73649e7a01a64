/*
 * Builds GYM images byte by byte and checks the size, status and exact pixels that ReadGymImage
 * makes of them. Header gives the first eight bytes, operator+ puts a body behind them, and Read
 * runs the reader in memory and copies the outcome into a Result, so no test handles the reader's
 * buffer. A short or odd body still loads, with zeros where data is missing, while an unusable
 * header or size is refused with a negative status. The last test goes through LoadGymImage and
 * real files, where failure is a null pointer.
 */
#include "render/formats/gym.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/paths.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The magic is written lowest byte first, so passing GymMagicSwapped gives the opposite byte
// order. Sizes are exponents: log2Width 1 and log2Height 0 make a picture of 2 by 1.
Bytes Header(uint8_t bits, uint8_t log2Width, uint8_t log2Height, uint8_t encoding, uint32_t magic = GymMagic) {
  return {uint8_t(magic), uint8_t(magic >> 8), uint8_t(magic >> 16), uint8_t(magic >> 24),
          bits, log2Width, log2Height, encoding};
}
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Result {
  bool ok;
  int32_t status;
  uint32_t width, height;
  // Filled only when the read succeeded; empty otherwise.
  Bytes pixels;
};
Result Read(const Bytes& file) {
  GymReader reader;
  reader.file = ByteCursor(file.data(), file.size());
  bool ok = ReadGymImage(&reader);
  Result r{ok, reader.status, reader.width, reader.height, {}};
  // A pixel takes four bytes at 32 bits and three at other depths. The size_t cast makes the whole
  // product run in that type rather than in 32 bits.
  if (ok) r.pixels.assign(reader.pixels, reader.pixels + size_t(reader.width) * reader.height * (reader.bitsPerPixel == 32 ? 4 : 3));
  // The reader leaves its buffer to the caller. Deleting a null pointer does nothing, so a failed
  // read needs no branch of its own.
  delete[] reader.pixels;
  return r;
}

// A run is a value and a count, and the pair 0, 0 ends a channel. In the 2x2 case 255, 4 sets red
// in all four pixels, 128, 2 sets green in the first two, and blue gets no run and stays 0.
TEST(Gym, DecodesRunsRawBodiesAndOtherEncodings) {
  // In the OR case 0x0F, 2 fills red of both pixels. Three end pairs then finish the RGB channels,
  // so 0xF0, 1 lands on byte 3, the second pixel's red: 0x0F | 0xF0 = 0xFF.
  struct Case {
    const char* what;
    Bytes file;
    // Expected sides in pixels. In the last case the exponents are 33 and 64, whose low five bits
    // are 1 and 0, giving 2 by 1.
    uint32_t width, height;
    Bytes pixels;
  } cases[] = {
      {"2x2 RGB runs, channel by channel",
       Header(24, 1, 1, GymRle) + Bytes{255, 4, 0, 0, 128, 2, 0, 0}, 2, 2,
       {255, 128, 0, 255, 128, 0, 255, 0, 0, 255, 0, 0}},
      {"swapped magic reads the same", Header(24, 1, 1, GymRle, GymMagicSwapped) + Bytes{255, 4, 0, 0, 128, 2, 0, 0},
       2, 2, {255, 128, 0, 255, 128, 0, 255, 0, 0, 255, 0, 0}},
      {"count 0 with a value is skipped, runs OR into the buffer",
       Header(24, 1, 0, GymRle) + Bytes{7, 0, 0x0F, 2, 0, 0, 0, 0, 0, 0, 0xF0, 1}, 2, 1, {0x0F, 0, 0, 0xFF, 0, 0}},
      {"runs past the end write nothing beyond the buffer", Header(24, 1, 0, GymRle) + Bytes{9, 255, 9, 255}, 2, 1,
       {9, 0, 0, 9, 0, 0}},
      {"after the last channel, RGB runs land on the next pixel's first byte",
       Header(24, 1, 0, GymRle) + Bytes{0, 0, 0, 0, 0, 0, 5, 2}, 2, 1, {0, 0, 0, 5, 0, 0}},
      {"after three channels, RGBA runs fill alpha", Header(32, 1, 0, GymRle) + Bytes{0, 0, 0, 0, 0, 0, 200, 2}, 2, 1,
       {0, 0, 0, 200, 0, 0, 0, 200}},
      {"a list cut off keeps zeros, odd trailing byte ignored", Header(24, 1, 0, GymRle) + Bytes{1, 1, 0}, 2, 1,
       {1, 0, 0, 0, 0, 0}},
      {"header only, RLE: all zero", Header(24, 0, 0, GymRle), 1, 1, {0, 0, 0}},
      {"raw body in file order", Header(24, 0, 1, GymRaw) + Bytes{1, 2, 3, 4, 5, 6}, 1, 2, {1, 2, 3, 4, 5, 6}},
      {"raw RGBA", Header(32, 0, 0, GymRaw) + Bytes{1, 2, 3, 4, 99}, 1, 1, {1, 2, 3, 4}},
      {"short raw body is zero-filled", Header(24, 1, 0, GymRaw) + Bytes{7, 8}, 2, 1, {7, 8, 0, 0, 0, 0}},
      {"header only, raw: loads, black", Header(24, 0, 0, GymRaw), 1, 1, {0, 0, 0}},
      {"unknown encoding: loads, black", Header(24, 0, 0, 7) + Bytes{1, 2, 3}, 1, 1, {0, 0, 0}},
      {"exponents use their low five bits", Header(24, 32 + 1, 64, GymRaw) + Bytes{1, 2, 3, 4, 5, 6}, 2, 1,
       {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result r = Read(c.file);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.width, c.width);
    EXPECT_EQ(r.height, c.height);
    EXPECT_EQ(r.pixels, c.pixels);
  }
}

// A header that claims the largest picture over a body of a few bytes: what the body holds is
// kept, and the rest is black.
TEST(Gym, LargePicturesPastTheirBodyAreBlack) {
  // Exponent 12 is 4096 for each side, so at four bytes a pixel the buffer has 67,108,864 bytes.
  // The run 9, 2 sets only the first byte of the first two pixels.
  struct Case {
    const char* what;
    Bytes file;
    Bytes start;  // the first pixel bytes
  } cases[] = {
      {"raw", Header(32, 12, 12, GymRaw) + Bytes{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 0}},
      {"run-length", Header(32, 12, 12, GymRle) + Bytes{9, 2}, {9, 0, 0, 0, 9, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result r = Read(c.file);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.pixels.size(), size_t(4096) * 4096 * 4);
    EXPECT_EQ(Bytes(r.pixels.begin(), r.pixels.begin() + c.start.size()), c.start);
    size_t nonZero = 0;
    // Counting over the whole buffer and comparing with the count in the expected start catches
    // any stray byte further on: 5 for the raw case, 2 for the run-length one.
    for (uint8_t b : r.pixels) nonZero += b != 0;
    size_t expected = 0;
    for (uint8_t b : c.start) expected += b != 0;
    EXPECT_EQ(nonZero, expected);
  }
}

TEST(Gym, RefusesShortHeadersBadMagicAndSizesThatCannotBeMade) {
  struct Case {
    const char* what;
    Bytes file;
    // -1 means the header itself was not accepted, as with 7 bytes instead of 8 or a wrong magic;
    // -2 means the header was read but its size was refused.
    int32_t status;
  } cases[] = {
      {"7-byte header", Bytes{0xBA, 0xDC, 0x0F, 0x00, 24, 1, 1}, -1},
      {"empty file", {}, -1},
      {"other magic", Header(24, 1, 1, GymRaw, 0x000FDCBB) + Bytes(12, 0), -1},
      // 1 << 16 squared times 4 bytes wraps a 32-bit size to zero: refused, never allocated.
      {"exponents 16 and 16", Header(32, 16, 16, GymRle) + Bytes{255, 255}, -2},
      {"exponent 31", Header(24, 31, 0, GymRaw), -2},
      {"one side above the largest texture", Header(24, 13, 0, GymRaw), -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result r = Read(c.file);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, c.status);
  }
  // Exponent 12 is the last one accepted. The case above with 13 would be 8192 wide and is
  // refused.
  Result largest = Read(Header(24, 12, 0, GymRle));
  EXPECT_TRUE(largest.ok);
  EXPECT_EQ(largest.width, 4096u);
}

TEST(Gym, LoadGivesTheFormatByBitsAndNullOnFailure) {
  const std::string dir = testsupport::FreshTempDir("gym_load");
  auto write = [&](const std::string& name, const Bytes& b) {
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before its path is handed to the loader.
    std::ofstream(dir + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    return dir + "/" + name;
  };
  GLenum format = GL_RGB;
  ImageRecord* rgba = LoadGymImage(write("a.GYM", Header(32, 0, 0, GymRaw) + Bytes{1, 2, 3, 4}).c_str(), &format);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(format, GLenum(GL_RGBA));
  EXPECT_EQ(Bytes(rgba->data, rgba->data + 4), (Bytes{1, 2, 3, 4}));
  FreeImageRecord(rgba);

  // The load before left GL_RGBA here, so the format is put back before the next one.
  format = GL_RGB;
  // A depth of 16 is treated like 24: three bytes a pixel and GL_RGB.
  ImageRecord* rgb = LoadGymImage(write("b.gym", Header(16, 0, 0, GymRaw) + Bytes{1, 2, 3}).c_str(), &format);
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(format, GLenum(GL_RGB));
  FreeImageRecord(rgb);

  EXPECT_EQ(LoadGymImage(write("c.gym", Bytes{1, 2, 3}).c_str(), &format), nullptr);
  EXPECT_EQ(LoadGymImage((dir + "/missing.gym").c_str(), &format), nullptr);
  EXPECT_EQ(LoadGymImage(nullptr, &format), nullptr);
}

}  // namespace
