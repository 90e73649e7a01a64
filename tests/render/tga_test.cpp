/*
 * Builds small TGA files byte by byte and checks what the decoder makes of them: pixels in RGB or
 * RGBA order with the bottom row first, or a record without data and one debug line. The in-memory
 * cases go through Decode, which gathers the record, the format and the captured debug lines for
 * one call. The last test writes a real file to cover the path lookup and the missing file. Even a
 * failed decode returns a record, so each one has to be freed.
 */
#include "render/formats/tga.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/debug.h"
#include "tests/support/paths.h"

namespace {

using Bytes = std::vector<uint8_t>;

// These are compared with the decoder's debug lines character for character, so a change of
// wording in either place has to be made in both.
const char GeneralFailure[] = "Could not load Texture correctly, general failure.";
const char SizeFailure[] = "Texture's height or width is less than zero, or the TGA is not 24 or 32 bits.";
const char StorageFailure[] = "Storate memory for Texture does not exist or is corrupted.";

// Lays out the 18-byte header with width and height low byte first: 4097 becomes 1, 16. The last
// byte, the descriptor, starts at 0, which means a bottom-left origin; Descriptor replaces it.
Bytes Header(int width, int height, int bits, uint8_t imageType = 2, uint8_t idLength = 0) {
  return {idLength, 0, imageType, 0, 0, 0, 0, 0, 0, 0, 0, 0,
          uint8_t(width & 255), uint8_t(width >> 8), uint8_t(height & 255), uint8_t(height >> 8), uint8_t(bits), 0};
}
Bytes Descriptor(Bytes header, uint8_t descriptor) {
  header[17] = descriptor;
  return header;
}
// Shortens a file to n bytes. A larger n would pad it with zeros instead.
Bytes Cut(Bytes b, size_t n) {
  b.resize(n);
  return b;
}
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The caller owns the image and releases it with FreeImageRecord.
struct Decoded {
  ImageRecord* image;
  GLenum format;
  std::vector<std::string> lines;
};
Decoded Decode(const Bytes& file) {
  plat::CaptureDebugOutput(true);
  plat::ClearCapturedDebugLines();
  // Starts as GL_RGB so that a GL_RGBA result proves the decoder wrote it, and a failed decode can
  // be checked to have left it alone.
  GLenum format = GL_RGB;
  ImageRecord* image = DecodeTGA(file.data(), file.size(), &format);
  // The lines are copied before capture is switched off.
  Decoded d{image, format, plat::CapturedDebugLines()};
  plat::CaptureDebugOutput(false);
  return d;
}

TEST(Tga, DecodesPixelsToRgbBottomRowFirst) {
  struct Case {
    const char* what;
    Bytes file;
    uint32_t width, height;
    GLenum format;
    Bytes data;
  } cases[] = {
      {"2x1 24-bit swaps B and R", Header(2, 1, 24) + Bytes{1, 2, 3, 4, 5, 6}, 2, 1, GL_RGB, {3, 2, 1, 6, 5, 4}},
      {"32-bit keeps alpha", Header(1, 1, 32) + Bytes{10, 20, 30, 40}, 1, 1, GL_RGBA, {30, 20, 10, 40}},
      {"bottom-left origin: rows stay in file order", Header(1, 2, 24) + Bytes{0, 0, 255, 255, 0, 0}, 1, 2, GL_RGB,
       {255, 0, 0, 0, 0, 255}},
      {"top-left origin (descriptor bit 5): rows turned over, bottom row first",
       Descriptor(Header(1, 2, 24), 0x20) + Bytes{0, 0, 255, 255, 0, 0}, 1, 2, GL_RGB, {0, 0, 255, 255, 0, 0}},
      {"top-left 32-bit with alpha bits: whole rows turned over, pixels within a row kept",
       Descriptor(Header(2, 3, 32), 0x28) + Bytes{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18,
                                                  21, 22, 23, 24, 25, 26, 27, 28},
       2, 3, GL_RGBA, {23, 22, 21, 24, 27, 26, 25, 28, 13, 12, 11, 14, 17, 16, 15, 18, 3, 2, 1, 4, 7, 6, 5, 8}},
      {"other descriptor bits keep the file's order",
       Descriptor(Header(1, 2, 24), 0x08) + Bytes{0, 0, 255, 255, 0, 0}, 1, 2, GL_RGB, {255, 0, 0, 0, 0, 255}},
      {"bytes after the pixels are ignored", Header(1, 1, 24) + Bytes{1, 2, 3, 9, 9}, 1, 1, GL_RGB, {3, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Decoded d = Decode(c.file);
    ASSERT_NE(d.image, nullptr);
    ASSERT_NE(d.image->data, nullptr);
    EXPECT_EQ(d.image->width, c.width);
    EXPECT_EQ(d.image->height, c.height);
    EXPECT_EQ(d.format, c.format);
    // Files store blue first, so bytes 1, 2, 3 come out as 3, 2, 1. In the 2 x 3 top-left case the
    // rows are 8 bytes long and the file's last row, starting with 21, comes out first as 23, 22,
    // 21, 24.
    EXPECT_EQ(Bytes(d.image->data, d.image->data + c.data.size()), c.data);
    EXPECT_TRUE(d.lines.empty());
    FreeImageRecord(d.image);
  }
}

TEST(Tga, BadFilesGiveARecordWithoutDataAndOneDebugLine) {
  struct Case {
    const char* what;
    Bytes file;
    const char* line;
  } cases[] = {
      {"run-length encoded (type 10)", Header(1, 1, 24, 10) + Bytes{1, 2, 3}, GeneralFailure},
      {"non-zero ID length", Header(1, 1, 24, 2, 1) + Bytes{0, 1, 2, 3}, GeneralFailure},
      {"empty file", {}, GeneralFailure},
      {"header cut in the first 12 bytes", Bytes{0, 0, 2, 0, 0}, GeneralFailure},
      {"header cut in the last 6 bytes", Cut(Header(1, 1, 24), 15), GeneralFailure},
      {"16 bits", Header(1, 1, 16) + Bytes{1, 2}, SizeFailure},
      {"zero width", Header(0, 4, 24), SizeFailure},
      {"zero height", Header(4, 0, 32), SizeFailure},
      {"wider than any texture", Header(65535, 1, 24) + Bytes(3, 0), SizeFailure},
      {"taller than any texture", Header(1, 4097, 24) + Bytes(3 * 4097, 0), SizeFailure},
      {"pixel data one byte short", Header(2, 1, 24) + Bytes{1, 2, 3, 4, 5}, StorageFailure},
      {"huge header, tiny body", Header(4096, 4096, 32) + Bytes{1, 2, 3, 4}, StorageFailure},
  };
  // The order of the checks shows in the cases: a width of 65535 with only 3 pixel bytes reports
  // the size, not the short data. The limit is 4096: that size passes on to the data check, which
  // wants 67,108,864 bytes and finds 4, while 4097 fails even with all its 12,291 bytes present.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Decoded d = Decode(c.file);
    ASSERT_NE(d.image, nullptr);
    EXPECT_EQ(d.image->data, nullptr);
    EXPECT_EQ(d.lines, std::vector<std::string>{c.line});
    EXPECT_EQ(d.format, GLenum(GL_RGB));
    FreeImageRecord(d.image);
  }
}

TEST(Tga, LoadReadsTheFileAndReportsAMissingOne) {
  const std::string dir = testsupport::FreshTempDir("tga_load");
  const std::string path = dir + "/Pic.tga";
  Bytes file = Header(1, 1, 32) + Bytes{1, 2, 3, 4};
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());

  plat::CaptureDebugOutput(true);
  plat::ClearCapturedDebugLines();
  GLenum format = GL_RGB;
  ImageRecord* image = LoadTGA((dir + "/pic.TGA").c_str(), &format);  // found whatever the case
  ASSERT_NE(image->data, nullptr);
  EXPECT_EQ(format, GLenum(GL_RGBA));
  EXPECT_EQ(Bytes(image->data, image->data + 4), (Bytes{3, 2, 1, 4}));
  FreeImageRecord(image);

  ImageRecord* missing = LoadTGA((dir + "/none.tga").c_str(), &format);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->data, nullptr);
  ImageRecord* unnamed = LoadTGA(nullptr, &format);
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(unnamed->data, nullptr);
  // Two loads failed but there is one line: the missing file is reported, and a null name gives a
  // record without data silently.
  EXPECT_EQ(plat::CapturedDebugLines(), std::vector<std::string>{"Texture does not exist."});
  plat::CaptureDebugOutput(false);
  FreeImageRecord(missing);
  FreeImageRecord(unnamed);
}

}  // namespace
