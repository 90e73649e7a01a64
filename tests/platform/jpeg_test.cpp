/*
 * Checks the JPEG functions by encoding a small two-band grey picture in memory and decoding it
 * back. Decoding passes one JpegProperties through a fixed order: init, read the parameters from a
 * file or from memory, read the image, free. One test walks that order for both row directions,
 * another breaks it on purpose and expects the status of the broken step, and the last gives the
 * encoder bad arguments.
 */
#include "platform/jpeg.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/paths.h"

namespace {

using Bytes = std::vector<uint8_t>;

// 16 x 32 grey picture: the top 16 rows bright, the bottom 16 dark.
Bytes TwoBands() {
  // The bands meet at row 16, a multiple of JPEG's 8-row blocks, so no block mixes both greys and
  // decoded rows stay close to 240 and 20.
  Bytes grey(16 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 16; ++x) grey[y * 16 + x] = y < 16 ? 240 : 20;
  Bytes jpeg;
  EXPECT_TRUE(plat::JpegEncode(grey.data(), 16, 32, 1, 95, &jpeg));
  return jpeg;
}

TEST(JpegKit, ReadsParametersFromANamedFileThenRowsInEitherOrderWithPadding) {
  const std::string dir = testsupport::FreshTempDir("jpeg_kit");
  Bytes jpeg = TwoBands();
  std::ofstream(dir + "/Bands.JPG", std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()), jpeg.size());

  for (int height : {-32, 32}) {
    SCOPED_TRACE(height);
    plat::JpegProperties props;
    ASSERT_EQ(plat::JpegInit(&props), plat::JpegOk);
    // The file on disk is Bands.JPG, so this path is found only if the backslash and the
    // difference in case are both tolerated.
    ASSERT_EQ(plat::JpegReadParams(&props, (dir + "\\bands.jpg").c_str()), plat::JpegOk);
    EXPECT_EQ(props.width, 16);
    EXPECT_EQ(props.height, 32);
    EXPECT_EQ(props.channels, 1);
    // 48 bytes of pixels and 5 of padding make 53 a row, so the last row starts at 31 * 53 = 1643.
    const int stride = 16 * 3 + 5;
    Bytes rgb(stride * 32, 0x77);
    ASSERT_EQ(plat::JpegReadImage(&props, rgb.data(), 16, height, 3, 5), plat::JpegOk);
    int firstRow = rgb[0], lastRow = rgb[31 * stride];
    // A negative height stores the picture's top row first, a positive one its bottom row first.
    EXPECT_NEAR(height < 0 ? firstRow : lastRow, 240, 10);
    EXPECT_NEAR(height < 0 ? lastRow : firstRow, 20, 10);
    EXPECT_EQ(rgb[0], rgb[1]);  // grey expanded to equal R, G, B
    EXPECT_EQ(rgb[16 * 3], 0x77);  // padding untouched
    plat::JpegFree(&props);
    plat::JpegFree(&props);  // releasing twice is harmless
  }
}

TEST(JpegKit, StepsOutOfOrderOrWithAWrongOutputFailWithTheirStatus) {
  Bytes jpeg = TwoBands();
  Bytes rgb(16 * 32 * 3);
  plat::JpegProperties props;
  EXPECT_EQ(plat::JpegReadParamsFromMemory(&props, jpeg.data(), jpeg.size()), plat::JpegNotInitialised);
  EXPECT_EQ(plat::JpegReadImage(&props, rgb.data(), 16, -32, 3, 0), plat::JpegNotInitialised);
  ASSERT_EQ(plat::JpegInit(&props), plat::JpegOk);
  EXPECT_EQ(plat::JpegReadParams(&props, "no/such/file.jpg"), plat::JpegCannotRead);
  // The failed file read above leaves props initialised, so no second JpegInit is needed here.
  ASSERT_EQ(plat::JpegReadParamsFromMemory(&props, jpeg.data(), jpeg.size()), plat::JpegOk);
  // These two refusals don't use up the parameters read above: the correct call after them still
  // decodes.
  EXPECT_EQ(plat::JpegReadImage(&props, rgb.data(), 15, -32, 3, 0), plat::JpegBadOutput);
  EXPECT_EQ(plat::JpegReadImage(&props, rgb.data(), 16, -32, 4, 0), plat::JpegBadOutput);
  EXPECT_EQ(plat::JpegReadImage(&props, rgb.data(), 16, -32, 3, 0), plat::JpegOk);
  EXPECT_EQ(plat::JpegReadImage(&props, rgb.data(), 16, -32, 3, 0), plat::JpegNotInitialised) << "one decode per read";
  plat::JpegFree(&props);

  ASSERT_EQ(plat::JpegInit(&props), plat::JpegOk);
  Bytes junk = {0xFF, 0xD8, 0xFF, 0x00, 1, 2, 3};
  EXPECT_EQ(plat::JpegReadParamsFromMemory(&props, junk.data(), junk.size()), plat::JpegBadData);
  std::string text = plat::JpegErrorText(&props, plat::JpegBadData);
  EXPECT_GT(text.size(), std::string("Bad JPEG data: ").size()) << "carries the decoder's own message: " << text;
  plat::JpegFree(&props);
  EXPECT_EQ(plat::JpegErrorText(nullptr, plat::JpegOk), "No error");
}

TEST(JpegKit, EncoderRefusesBadArguments) {
  // Twelve bytes are exactly 2 x 2 pixels of 3 channels.
  Bytes pixels(12, 0), out;
  EXPECT_FALSE(plat::JpegEncode(pixels.data(), 0, 1, 3, 90, &out));
  EXPECT_FALSE(plat::JpegEncode(pixels.data(), 2, 2, 2, 90, &out));
  EXPECT_FALSE(plat::JpegEncode(nullptr, 2, 2, 3, 90, &out));
  EXPECT_TRUE(out.empty());
}

}  // namespace
