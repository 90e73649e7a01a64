/*
 * Encodes small two-colour pictures, decodes them through DecodeJPEG and LoadJPEG, and compares
 * the result with the known colours, within a tolerance because JPEG is lossy. Halves makes the
 * source file, WithSize or a cut at some byte turns it into a damaged one, and Pixel reads the
 * decoded record. The fixture captures message boxes, because data that cannot be decoded gives
 * null and one box, while a missing file gives null alone.
 */
#include "render/formats/jpeg.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/jpeg.h"
#include "platform/msgbox.h"
#include "tests/support/paths.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A picture whose top half is one colour and bottom half another, rows given top row first.
Bytes Halves(int width, int height, int channels, const Bytes& top, const Bytes& bottom) {
  Bytes pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Bytes& c = y < height / 2 ? top : bottom;
      // Only the first channels bytes of the colour are used, so both colours must have at least
      // that many.
      pixels.insert(pixels.end(), c.begin(), c.begin() + channels);
    }
  Bytes jpeg;
  EXPECT_TRUE(plat::JpegEncode(pixels.data(), width, height, channels, 95, &jpeg));
  return jpeg;
}

// Sets the frame size in the first start-of-frame marker.
Bytes WithSize(Bytes jpeg, int width, int height) {
  // The bound keeps i + 8, the last byte written below, inside the file.
  for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
    // FF C0 marks a baseline frame. Two length bytes and one precision byte follow, then height
    // and width, high byte first: 5000 is written as 0x13, 0x88. The coded data is left as it was,
    // so only the claimed size changes.
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      jpeg[i + 5] = uint8_t(height >> 8);
      jpeg[i + 6] = uint8_t(height);
      jpeg[i + 7] = uint8_t(width >> 8);
      jpeg[i + 8] = uint8_t(width);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no start-of-frame marker";
  return jpeg;
}

class Jpeg : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::CaptureMessageBoxes(true);
    plat::ClearCapturedMessageBoxes();
  }
  void TearDown() override { plat::CaptureMessageBoxes(false); }
};

// Counts three bytes a pixel, which holds for grey files too because they are expanded to RGB. Row
// 0 is the top row.
const uint8_t* Pixel(const ImageRecord* image, uint32_t x, uint32_t y) {
  return image->data + (size_t(y) * image->width + x) * 3;
}

TEST_F(Jpeg, DecodesColourAndGreyToRgbTopRowFirst) {
  struct Case {
    const char* what;
    int channels;
    Bytes top, bottom;
  } cases[] = {
      {"colour", 3, {255, 0, 0}, {0, 0, 255}},
      {"grey expands to RGB", 1, {250}, {10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes file = Halves(32, 32, c.channels, c.top, c.bottom);
    // Starts as GL_RGBA so that the GL_RGB checked below must come from the decoder.
    GLenum format = GL_RGBA;
    ImageRecord* image = DecodeJPEG(file.data(), file.size(), "data//x.jpg", &format);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(format, GLenum(GL_RGB));
    EXPECT_EQ(image->width, 32u);
    EXPECT_EQ(image->height, 32u);
    for (int k = 0; k < 3; ++k) {
      // A grey picture has one source value, which is expected in all three channels. Rows 2 and
      // 29 lie far from the colour change at row 16, so its blur does not reach them, and a
      // picture turned upside down would fail.
      int want = c.top[c.channels == 1 ? 0 : k], got = Pixel(image, 5, 2)[k];
      EXPECT_NEAR(got, want, 12) << "top row, channel " << k;
      want = c.bottom[c.channels == 1 ? 0 : k];
      got = Pixel(image, 5, 29)[k];
      EXPECT_NEAR(got, want, 12) << "bottom row, channel " << k;
    }
    FreeImageRecord(image);
  }
  EXPECT_TRUE(plat::CapturedMessageBoxes().empty());
}

TEST_F(Jpeg, BadFilesRaiseOneNonFatalBoxAndGiveNull) {
  Bytes good = Halves(16, 16, 3, {255, 0, 0}, {0, 255, 0});
  struct Case {
    const char* what;
    Bytes file;
    std::string caption;
    std::string textStart;  // the box text begins so
    // For the oversized picture the number is the byte count that was refused: 5000 * 5000 * 3 =
    // 75,000,000.
    std::string textEnd;    // and ends so
  } cases[] = {
      {"not a JPEG", Bytes{'n', 'o', 't', ' ', 'j', 'p', 'g'}, "data//bad.jpg", "Bad JPEG data: ", "(Error #-3)"},
      {"empty", {}, "data//bad.jpg", "Bad JPEG data", "(Error #-3)"},
      {"header cut short", Bytes(good.begin(), good.begin() + 30), "data//bad.jpg", "Bad JPEG data: ", "(Error #-3)"},
      {"four channels (CMYK)", Halves(16, 16, 4, {0, 0, 0, 0}, {255, 255, 255, 255}), "data//bad.jpg",
       "Unsupported JPEG channel count", "(Error #-4)"},
      {"larger than any texture", WithSize(good, 5000, 5000), "new char[]", "data//bad.jpg", "(Error #75000000)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the box of the case before, so the count of one below belongs to this case alone.
    plat::ClearCapturedMessageBoxes();
    GLenum format = GL_RGBA;
    EXPECT_EQ(DecodeJPEG(c.file.data(), c.file.size(), "data//bad.jpg", &format), nullptr);
    // The format is set to GL_RGB even when no image comes back.
    EXPECT_EQ(format, GLenum(GL_RGB));
    auto boxes = plat::CapturedMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, c.caption);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(boxes[0].text.rfind(c.textStart, 0), 0u) << boxes[0].text;
    // Without this check a shorter text would make the unsigned subtraction below wrap round and
    // substr throw.
    ASSERT_GE(boxes[0].text.size(), c.textEnd.size());
    EXPECT_EQ(boxes[0].text.substr(boxes[0].text.size() - c.textEnd.size()), c.textEnd);
  }
}

TEST_F(Jpeg, ACutBodyStillDecodesWithoutABox) {
  Bytes good = Halves(64, 64, 3, {255, 0, 0}, {0, 255, 0});
  size_t scan = 0;  // the start-of-scan marker: cut half way through the coded data after it
  // Stops at the first FF DA. A result of 0 can stand for not found, because a JPEG file begins
  // with a different marker.
  for (size_t i = 0; i + 1 < good.size() && !scan; ++i)
    if (good[i] == 0xFF && good[i + 1] == 0xDA) scan = i;
  ASSERT_GT(scan, 0u);
  // Keeps the headers and half of what follows: with the marker at byte 600 of 1000, the first 800
  // bytes stay.
  Bytes cut(good.begin(), good.begin() + scan + (good.size() - scan) / 2);
  GLenum format = GL_RGB;
  ImageRecord* image = DecodeJPEG(cut.data(), cut.size(), "data//cut.jpg", &format);
  ASSERT_NE(image, nullptr);
  // This pixel is in the top left block, which is coded first and so lies before the cut.
  EXPECT_NEAR(Pixel(image, 3, 3)[0], 255, 12);
  FreeImageRecord(image);
  EXPECT_TRUE(plat::CapturedMessageBoxes().empty());
}

TEST_F(Jpeg, LoadReadsTheFileAndIsSilentWhenItIsMissing) {
  const std::string dir = testsupport::FreshTempDir("jpeg_load");
  Bytes good = Halves(16, 8, 3, {0, 0, 255}, {255, 255, 255});
  std::ofstream(dir + "/ZD_Vault.jpg", std::ios::binary).write(reinterpret_cast<const char*>(good.data()), good.size());
  GLenum format = GL_RGB;
  // The path differs from the written name in letter case and has a doubled slash, and the loader
  // must find the file all the same.
  ImageRecord* image = LoadJPEG((dir + "//zd_vault.jpg").c_str(), &format);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 16u);
  EXPECT_EQ(image->height, 8u);
  FreeImageRecord(image);
  EXPECT_EQ(LoadJPEG((dir + "/none.jpg").c_str(), &format), nullptr);
  EXPECT_EQ(LoadJPEG(nullptr, &format), nullptr);
  EXPECT_TRUE(plat::CapturedMessageBoxes().empty());
}

}  // namespace
