/*
 * Bitmaps are assembled in memory from a description of their header, palette and pixel bytes,
 * decoded, and compared byte for byte with the expected colours. Most tests fill a Layout, turn it
 * into a file with Build and hand it to Decode, which copies the pixels out and frees the
 * decoder's buffer; tables of good pictures go through ExpectDecodes. Expected pixels are listed
 * in the file's row order, bottom row first, with red first in each pixel. The last two tests
 * cover the extension helper and loading from disk.
 */
#include "render/formats/bmp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/paths.h"
#include "tests/support/picture_files.h"

namespace {

using Bytes = std::vector<uint8_t>;

using Rgb = testsupport::BmpColour;
using Layout = testsupport::BmpLayout;
// Fields a test leaves alone keep the layout's defaults; the tests rely on a height of 1, 24 bits
// and no compression.
Bytes Build(const Layout& s) { return testsupport::BmpBytes(s); }

struct Decoded {
  int status;
  uint32_t width = 0, height = 0;
  Bytes rgb;
};
// The pointer starts as a non-null marker that is never read through. A failing decode must
// overwrite it with null itself, which a pointer starting as null could not show.
Decoded Decode(const Bytes& file) {
  uint8_t* data = reinterpret_cast<uint8_t*>(1);
  Decoded d{};
  d.status = DecodeBMP(file.data(), file.size(), &data, &d.width, &d.height);
  if (d.status == BmpOk) {
    // Widening the width first makes the whole product size_t, so a large picture's byte count
    // cannot wrap at 32 bits.
    d.rgb.assign(data, data + size_t(d.width) * d.height * 3);
    // On success the caller owns the buffer and releases it with delete[].
    delete[] data;
  } else {
    EXPECT_EQ(data, nullptr) << "a failed decode leaves no buffer";
  }
  return d;
}

// Bytes as the decoder returns them, red first, whereas 24-bit pixels and palette entries are
// stored blue first in the file.
Bytes Pixels(std::initializer_list<Rgb> list) {
  Bytes b;
  for (Rgb c : list) b.insert(b.end(), {c.r, c.g, c.b});
  return b;
}

// A table of bitmaps that must decode, each to its size and pixels.
struct DecodeCase {
  const char* what;
  Layout layout;
  Bytes rgb;
};
// A failed ASSERT leaves this helper at once, so the rows after a picture that does not decode are
// not run; a wrong size or pixel lets the table go on.
void ExpectDecodes(const std::vector<DecodeCase>& cases) {
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    Decoded d = Decode(Build(c.layout));
    ASSERT_EQ(d.status, BmpOk);
    EXPECT_EQ(d.width, c.layout.width);
    EXPECT_EQ(d.height, c.layout.height);
    EXPECT_EQ(d.rgb, c.rgb);
  }
}

// P has three different components, so swapped channels show up in it, as they would not in black
// or white.
const Rgb K{0, 0, 0}, R{255, 0, 0}, G{0, 255, 0}, B{0, 0, 255}, W{255, 255, 255}, P{10, 20, 30};

TEST(Bmp, DecodesUncompressedRowsBottomRowFirst) {
  // 24 bits, 3 wide: 9 bytes a row and 3 of padding, so row 3 starts 36 bytes into the data.
  Layout wide;
  wide.width = 3;
  wide.height = 4;
  for (uint8_t y = 0; y < 4; ++y) {
    // Written as blue, green, red; the expected bytes below hold the same values reversed. The
    // 0xAB padding matches no pixel value, so a row starting at the wrong byte is noticed.
    for (uint8_t x = 0; x < 3; ++x) wide.pixels.insert(wide.pixels.end(), {uint8_t(x), uint8_t(y), uint8_t(100 + y)});
    wide.pixels.insert(wide.pixels.end(), {0xAB, 0xAB, 0xAB});
  }
  Bytes wideExpected;
  for (uint8_t y = 0; y < 4; ++y)
    for (uint8_t x = 0; x < 3; ++x) wideExpected.insert(wideExpected.end(), {uint8_t(100 + y), uint8_t(y), uint8_t(x)});

  Layout mono;  // pixel data at 62; 10 pixels take 2 bytes, padded to 4
  mono.width = 10;
  mono.height = 2;
  mono.bits = 1;
  mono.palette = {K, P};
  // 0xB0 is 1011 0000 and gives P K P P K K K K; the top two bits of 0x40 add K P. The other six
  // bits and the two 0xFF bytes are beyond the ten pixels and must be ignored.
  mono.pixels = {0xB0, 0x40, 0xFF, 0xFF, 0x80, 0x00, 0xFF, 0xFF};

  Layout nibbles;
  nibbles.width = 3;
  nibbles.bits = 4;
  nibbles.palette = {K, R, G, B};
  // Indices 1, 2 and 3; the low nibble of 0x3F is already past the width.
  nibbles.pixels = {0x12, 0x3F, 0xFF, 0xFF};

  Layout indexed;
  indexed.width = 2;
  indexed.height = 2;
  indexed.bits = 8;
  indexed.palette = {K, R, G, B};
  indexed.pixels = {1, 2, 0xFF, 0xFF, 3, 0, 0xFF, 0xFF};

  Layout skipped = indexed;  // bytes before the pixel-data offset are skipped
  skipped.gap = 7;

  Layout bigHeader = indexed;  // an info header longer than 40 bytes
  // The palette now starts at 14 + 124 = 138 instead of 54, so it must be located by the header's
  // stated size.
  bigHeader.headerSize = 124;

  Layout truncated;  // the end of the file reads as 0xFF
  truncated.width = 2;
  // The row needs six bytes and has three: 0, 0, 255 is red, and the second pixel is made of three
  // missing bytes, so it is white.
  truncated.pixels = {0, 0, 255};

  Layout farOffset;  // a pixel offset far past the end: every pixel reads as 0xFF, at once
  farOffset.width = 2;
  farOffset.height = 2;
  farOffset.overrideOffset = true;
  // This is 16 below 2^32, and the picture's two rows of 8 bytes would bring a 32-bit sum to
  // exactly 0, which looks like a position inside the file.
  farOffset.offset = 0xFFFFFFF0u;

  // 14 + 40 + 2 palette entries of 4 bytes make 62, then two rows of 4 bytes.
  EXPECT_EQ(Build(mono).size(), 62u + 8u);
  ExpectDecodes({
      {"24 bits with padding", wide, wideExpected},
      {"1 bit, most significant first", mono, Pixels({P, K, P, P, K, K, K, K, K, P, P, K, K, K, K, K, K, K, K, K})},
      {"4 bits, high nibble first", nibbles, Pixels({R, G, B})},
      {"8 bits", indexed, Pixels({R, G, B, K})},
      {"gap before the pixels", skipped, Pixels({R, G, B, K})},
      {"long info header", bigHeader, Pixels({R, G, B, K})},
      {"truncated body", truncated, Pixels({R, W})},
      {"pixel offset past the end", farOffset, Pixels({W, W, W, W})},
  });
}

// The number of palette entries in the file and the number the header claims are set separately.
// Assuming a full 256 entries would take 1024 bytes and run into the pixels of a file with a short
// palette.
TEST(Bmp, ReadsThePaletteTheHeaderCountsAndPixelsFromTheOffset) {
  Layout sixteen;  // an 8-bit file with a 16-entry palette: pixels at 14 + 40 + 64
  sixteen.width = 3;
  sixteen.bits = 8;
  sixteen.paletteEntries = 16;
  sixteen.coloursUsed = 16;
  sixteen.palette = {K, R, G, B};
  sixteen.pixels = {2, 1, 3, 0xEE};

  // Pixels start at 14 + 40 + 8 = 62, and indices 1, 0, 1 give G, R, G.
  Layout two = sixteen;  // the smallest: two colours of a 256-colour bitmap
  two.paletteEntries = 2;
  two.coloursUsed = 2;
  two.palette = {R, G};
  two.pixels = {1, 0, 1, 0};

  Layout nibbles;  // 4 bits, three colours
  nibbles.width = 3;
  nibbles.bits = 4;
  nibbles.paletteEntries = 3;
  nibbles.coloursUsed = 3;
  nibbles.palette = {R, G, B};
  // The nibbles 2, 1, 0 are the pixels; the F after them is past the width.
  nibbles.pixels = {0x21, 0x0F, 0xFF, 0xFF};

  Layout tooMany = sixteen;  // more colours than 8 bits index: the whole palette
  tooMany.paletteEntries = -1;
  tooMany.coloursUsed = 300;

  // The offset 62 leaves 8 bytes after the headers, which is room for two entries.
  Layout unsaid = two;  // colours used left at 0 over a short palette: the offset tells
  unsaid.coloursUsed = 0;

  // The pixels are then taken from right behind the palette, at 118, as in the first case.
  Layout insideHeaders = sixteen;  // an offset inside the headers cannot be right: passed over
  insideHeaders.overrideOffset = true;
  insideHeaders.offset = 10;

  ExpectDecodes({
      {"16 of 256 colours", sixteen, Pixels({G, R, B})},
      {"2 of 256 colours", two, Pixels({G, R, G})},
      {"3 of 16 colours", nibbles, Pixels({B, G, R})},
      {"colours used above 256", tooMany, Pixels({G, R, B})},
      {"colours used 0, offset after a short palette", unsaid, Pixels({G, R, G})},
      {"offset inside the headers", insideHeaders, Pixels({G, R, B})},
  });
}

TEST(Bmp, PicturesLargerThanTheirDataEndInTheEndOfFileColour) {
  // Past the end of the file every byte reads as 0xFF: index 1, 15 or 255, or white.
  std::vector<Rgb> palette(256, K);
  // Indices 1, 15 and 255 have all bits set at 1, 4 and 8 bits per pixel, so each depth ends in a
  // colour of its own.
  palette[1] = R;
  palette[15] = G;
  palette[255] = B;
  struct Case {
    const char* what;
    uint16_t bits;
    Bytes firstRow;  // the only row the file holds, padded
    Rgb firstRowColour, restColour;
  } cases[] = {
      {"1 bit", 1, {0x00, 0, 0, 0}, K, R},
      {"4 bits", 4, {0x00, 0, 0, 0}, K, G},
      {"8 bits", 8, {0, 0, 0, 0}, K, B},
      {"24 bits", 24, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, K, W},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Layout s;
    s.width = 4;
    s.height = 3;
    s.bits = c.bits;
    s.palette = palette;
    s.pixels = c.firstRow;
    Decoded d = Decode(Build(s));
    ASSERT_EQ(d.status, BmpOk);
    Bytes expected;
    // Four pixels a row and three rows: the first four come from the file, the other eight from
    // past its end.
    for (int i = 0; i < 12; ++i) {
      Rgb p = i < 4 ? c.firstRowColour : c.restColour;
      expected.insert(expected.end(), {p.r, p.g, p.b});
    }
    EXPECT_EQ(d.rgb, expected);
  }

  // A 54-byte file that claims the largest picture: all of it white, the corners included.
  Layout huge;
  huge.width = MaxImageSide;
  huge.height = MaxImageSide;
  Bytes file = Build(huge);
  ASSERT_EQ(file.size(), 54u);
  Decoded d = Decode(file);
  ASSERT_EQ(d.status, BmpOk);
  // Must be an ASSERT, since front() and back() need a picture that is not empty.
  ASSERT_EQ(d.rgb.size(), size_t(MaxImageSide) * MaxImageSide * 3);
  EXPECT_EQ(d.rgb.front(), 255);
  EXPECT_EQ(d.rgb.back(), 255);
  EXPECT_EQ(std::count(d.rgb.begin(), d.rgb.end(), uint8_t(255)), std::ptrdiff_t(d.rgb.size()));
}

// The compression number has to go with the depth: 1 for 8 bits, 2 for 4 bits. A mismatched pair
// is refused as a bad format.
Layout Rle(uint16_t bits, uint32_t width, uint32_t height, Bytes data) {
  Layout s;
  s.bits = bits;
  s.compression = bits == 8 ? 1 : 2;
  s.width = width;
  s.height = height;
  s.palette = {P, R, G, B};  // entry 0 is not black: unreached pixels must stay black anyway
  s.pixels = std::move(data);
  return s;
}

// In the first row, {2, 1} writes R R, {0, 3, 2, 3, 1} writes G B R and 0xAA is its pad. After the
// end of line, the delta {0, 2, 1, 0} moves one column right and {1, 2} writes G there, giving K G
// K K K. Absolute runs are padded to an even byte count, which for 4 bits depends on the bytes and
// not the pixels: 3 or 4 pixels fill two bytes, 5 fill three and need a pad. Runs past the width
// are cut and do not spill into the next row.
TEST(Bmp, DecodesRunLengthData) {
  ExpectDecodes({
      {"RLE8 runs, odd absolute run with its pad, delta, end of line, end of bitmap",
       Rle(8, 5, 2, {2, 1, 0, 3, 2, 3, 1, 0xAA, 0, 0, 0, 2, 1, 0, 1, 2, 0, 0, 0, 1}),
       Pixels({R, R, G, B, R, K, G, K, K, K})},
      {"RLE8 end of line after the last row, then end of bitmap", Rle(8, 1, 1, {1, 3, 0, 0, 0, 1}), Pixels({B})},
      {"RLE8 even absolute run has no pad", Rle(8, 4, 1, {0, 4, 1, 2, 3, 0, 0, 1}), Pixels({R, G, B, P})},
      {"RLE4 run alternates nibbles; absolute run of 3 needs no pad",
       Rle(4, 6, 1, {3, 0x12, 0, 3, 0x31, 0x20, 0, 1}), Pixels({R, G, R, B, R, G})},
      {"RLE4 absolute run of 5 pads to an even position", Rle(4, 5, 1, {0, 5, 0x12, 0x31, 0x20, 0xAA, 0, 1}),
       Pixels({R, G, B, R, G})},
      {"RLE4 absolute run of 4 needs no pad", Rle(4, 4, 1, {0, 4, 0x12, 0x30, 0, 1}), Pixels({R, G, B, P})},
      {"RLE8 runs padding rows past the width: the rest dropped, the next row goes on",
       Rle(8, 3, 2, {4, 1, 0, 0, 4, 2, 0, 0, 0, 1}), Pixels({R, R, R, G, G, G})},
      {"RLE8 run past the width and another before the end of line: both cut at the width",
       Rle(8, 2, 2, {3, 1, 2, 3, 0, 0, 1, 2, 0, 1}), Pixels({R, R, G, K})},
      {"RLE8 absolute run past the width", Rle(8, 2, 1, {0, 3, 1, 2, 3, 0, 0, 1}), Pixels({R, G})},
      {"RLE4 run past the width", Rle(4, 3, 1, {4, 0x12, 0, 0, 0, 1}), Pixels({R, G, R})},
  });
}

// Unlike plain pixels, which read as 0xFF past the end of the file, run-length data that stops
// early is refused. The end of line after the last row is allowed, but a run or another end of
// line after it is not. Deltas are refused from the first position outside: column 4 or row 4 of a
// 4 by 4 picture.
TEST(Bmp, RefusesBadHeadersAndRunsThatLeaveThePicture) {
  Layout base;
  base.pixels = {0, 0, 0, 0};
  // Copies the valid one-pixel base and changes it, so a header row is refused for the change it
  // names and nothing else.
  auto with = [&](auto change) {
    Layout s = base;
    change(s);
    return Build(s);
  };
  Bytes notBm = Build(base);
  notBm[1] = 'A';
  struct Case {
    const char* what;
    Bytes file;
    int status;
  } cases[] = {
      {"not BM", notBm, BmpBadFormat},
      {"empty file", {}, BmpBadFormat},
      {"12-byte core header", with([](Layout& s) { s.headerSize = 12; }), BmpBadFormat},
      {"two planes", with([](Layout& s) { s.planes = 2; }), BmpBadFormat},
      {"16 bits", with([](Layout& s) { s.bits = 16; }), BmpBadFormat},
      {"32 bits", with([](Layout& s) { s.bits = 32; }), BmpBadFormat},
      {"compression 3", with([](Layout& s) { s.compression = 3; }), BmpBadFormat},
      {"24 bits marked RLE8", with([](Layout& s) { s.compression = 1; }), BmpBadFormat},
      {"1 bit marked RLE4", with([](Layout& s) { s.bits = 1; s.compression = 2; }), BmpBadFormat},
      {"4 bits marked RLE8", with([](Layout& s) { s.bits = 4; s.compression = 1; }), BmpBadFormat},
      {"8 bits marked RLE4", with([](Layout& s) { s.bits = 8; s.compression = 2; }), BmpBadFormat},
      {"top-down (negative height)", with([](Layout& s) { s.height = uint32_t(-2); }), BmpBadFormat},
      {"size that overflows", with([](Layout& s) { s.width = 0x7FFFFFFF; s.height = 0x7FFFFFFF; }), BmpBadFormat},
      {"wider than any texture", with([](Layout& s) { s.width = MaxImageSide + 1; }), BmpBadFormat},
      {"run after the final end of line", Build(Rle(8, 1, 1, {1, 1, 0, 0, 1, 2, 0, 1})), BmpBadFormat},
      {"end of line past the top", Build(Rle(8, 1, 1, {1, 1, 0, 0, 0, 0, 0, 1})), BmpBadFormat},
      {"delta past the right edge", Build(Rle(8, 4, 4, {0, 2, 4, 0, 0, 1})), BmpBadFormat},
      {"delta past the top", Build(Rle(8, 4, 4, {0, 2, 0, 4, 0, 1})), BmpBadFormat},
      {"run-length data cut short", Build(Rle(8, 4, 4, {2, 1})), BmpBadFormat},
      {"run-length data cut short after a run past the width", Build(Rle(8, 2, 2, {4, 1})), BmpBadFormat},
      {"absolute run on a row past the top", Build(Rle(8, 1, 1, {1, 1, 0, 0, 0, 3, 1, 1, 1, 0, 0, 1})), BmpBadFormat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Decode also checks that each refused file leaves a null buffer.
    EXPECT_EQ(Decode(c.file).status, c.status);
  }
}

// The extension counts in all lower or all upper case, not mixed. Names shorter than four
// characters must be refused without looking before their start.
TEST(Bmp, StripsOnlyAnExactBmpExtension) {
  struct Case {
    const char* name;
    bool ok;
    const char* base;
  } cases[] = {
      {"data/latino5.bmp", true, "data/latino5"}, {"data/X.BMP", true, "data/X"}, {".bmp", true, ""},
      {"data/a.Bmp", false, ""}, {"data/a.tga", false, ""}, {"mp", false, ""}, {"", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    char out[64];
    // With the buffer full of 'x', an empty result on refusal proves that the function wrote the
    // terminator.
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(StripBMPExtension(c.name, out, sizeof out), c.ok);
    EXPECT_STREQ(out, c.base);
  }
  // The stripped name "data/long" needs 10 bytes with its terminator, so a buffer of 4 is refused
  // instead of getting a shortened name.
  char tiny[4];
  EXPECT_FALSE(StripBMPExtension("data/long.bmp", tiny, sizeof tiny));
  EXPECT_FALSE(StripBMPExtension(nullptr, tiny, sizeof tiny));
}

TEST(Bmp, LoadsFromFilesAndReportsMissingOnes) {
  const std::string dir = testsupport::FreshTempDir("bmp_load");
  Layout s;
  s.width = 2;
  // Stored blue first: 255, 0, 0 is blue and 0, 255, 0 is green, followed by two bytes of padding.
  s.pixels = {255, 0, 0, 0, 255, 0, 0, 0};
  Bytes file = Build(s);
  std::ofstream(dir + "/Skin.bmp", std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
  std::ofstream(dir + "/bad.bmp", std::ios::binary) << "BM";

  uint8_t* data = nullptr;
  uint32_t w = 0, h = 0;
  ASSERT_EQ(LoadBMP((dir + "/Skin").c_str(), &data, &w, &h), BmpOk);  // ".bmp" is appended
  EXPECT_EQ(Bytes(data, data + 6), Pixels({B, G}));
  delete[] data;
  EXPECT_EQ(LoadBMP((dir + "/none").c_str(), &data, &w, &h), BmpCannotOpen);
  // The pointer still held the freed buffer before this call, so null here shows that a failed
  // load resets it.
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(LoadBMP((dir + "/bad").c_str(), &data, &w, &h), BmpBadFormat);
  EXPECT_EQ(data, nullptr);

  GLenum format = GL_RGB;
  // The file on disk is Skin.bmp: it must be found although both the name and the extension differ
  // in case.
  ImageRecord* image = LoadBMPImage((dir + "/skin.BMP").c_str(), &format);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 2u);
  EXPECT_EQ(image->height, 1u);
  EXPECT_EQ(Bytes(image->data, image->data + 6), Pixels({B, G}));
  EXPECT_EQ(format, GLenum(GL_RGB));
  // The record goes back through its own release function, unlike the bare buffer from LoadBMP.
  FreeImageRecord(image);
  EXPECT_EQ(LoadBMPImage((dir + "/none.bmp").c_str(), &format), nullptr);
  EXPECT_EQ(LoadBMPImage((dir + "/bad.bmp").c_str(), &format), nullptr);
  EXPECT_EQ(LoadBMPImage(nullptr, &format), nullptr);
}

}  // namespace
