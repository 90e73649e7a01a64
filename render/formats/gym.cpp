/*
 * Turns a GYM picture into an ImageRecord. LoadGymImage reads the whole file and hands its bytes
 * to DecodeGymImage, which runs ReadGymImage over a GymReader. That step checks the header,
 * allocates the pixels and fills them from a raw or run-length body. The buffer belongs to the
 * GymReader until the record takes it over.
 */
#include "render/formats/gym.h"

#include <cstring>
#include <new>
#include <vector>

#include "platform/files.h"

namespace {

constexpr size_t MaxGymFileBytes = 128u << 20;
// 1 << MaxImageSide's exponent: a larger exponent is refused.
constexpr uint32_t MaxGymExponent = 12;
static_assert((1u << MaxGymExponent) == MaxImageSide, "GYM exponent cap follows the side cap");

}  // namespace

bool ReadGymImage(GymReader* reader) {
  reader->status = 0;
  reader->pixels = nullptr;
  ByteCursor& file = reader->file;
  uint8_t header[8];
  if (!file.ReadBytes(header, sizeof header)) {
    reader->status = -1;
    return false;
  }
  // The top byte is widened before the shift, because shifting a promoted int by 24 could reach
  // its sign bit.
  uint32_t magic = header[0] | header[1] << 8 | header[2] << 16 | static_cast<uint32_t>(header[3]) << 24;
  reader->bitsPerPixel = header[4];
  if (magic != GymMagic && magic != GymMagicSwapped) {
    reader->status = -1;
    return false;
  }
  // Just the low five bits count, so a byte of 41 gives exponent 9 and a side of 512.
  uint32_t widthExponent = header[5] & 31u;
  uint32_t heightExponent = header[6] & 31u;
  // An exponent pair of 16 and 16 would make the 32-bit size wrap to zero; refuse it up front.
  if (widthExponent > MaxGymExponent || heightExponent > MaxGymExponent) {
    reader->status = -2;
    return false;
  }
  reader->width = 1u << widthExponent;
  reader->height = 1u << heightExponent;
  size_t pixelBytes = reader->bitsPerPixel == 32 ? 4 : 3;
  size_t pixelCount = static_cast<size_t>(reader->width) * reader->height;
  size_t size = pixelCount * pixelBytes;
  reader->pixels = new (std::nothrow) uint8_t[size];
  if (!reader->pixels) {
    reader->status = -2;
    return false;
  }
  uint8_t* pixels = reader->pixels;
  uint8_t encoding = header[7];
  if (encoding == GymRaw) {
    // A short body leaves the rest black rather than whatever the memory held.
    size_t have = file.Remaining() < size ? file.Remaining() : size;
    file.ReadBytes(pixels, have);
    std::memset(pixels + have, 0, size - have);
    return true;
  }
  std::memset(pixels, 0, size);
  if (encoding != GymRle) return true;

  // Runs are value and count pairs. The pair 0, 0 moves on to the next channel and restarts at the
  // first pixel; a zero count with another value does nothing. A body that ends early leaves the
  // remaining bytes zero and still succeeds.
  size_t channel = 0;
  size_t pixel = 0;
  while (file.Has(2)) {
    uint8_t value = file.U8();
    uint8_t count = file.U8();
    if (count == 0) {
      if (value == 0) {
        ++channel;
        pixel = 0;
      }
      continue;
    }
    // Runs past the buffer (too many pixels, or channels after the last) are dropped.
    size_t at = pixel * pixelBytes + channel;
    // With 3 bytes per pixel, channel 1, pixel 2 and count 2, the value lands at bytes 7 and 10.
    for (uint32_t k = 0; k < count && at < size; ++k, at += pixelBytes) pixels[at] |= value;
    pixel += count;
  }
  return true;
}

ImageRecord* DecodeGymImage(const uint8_t* bytes, size_t size, GLenum* format) {
  GymReader reader;
  reader.file = ByteCursor(bytes, size);
  if (!ReadGymImage(&reader)) {
    delete[] reader.pixels;
    return nullptr;
  }
  ImageRecord* image = new ImageRecord();
  image->width = reader.width;
  image->height = reader.height;
  image->data = reader.pixels;
  if (format) *format = reader.bitsPerPixel == 32 ? GL_RGBA : GL_RGB;
  return image;
}

ImageRecord* LoadGymImage(const char* path, GLenum* format) {
  if (!path) return nullptr;
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, &bytes, MaxGymFileBytes)) return nullptr;
  return DecodeGymImage(bytes.data(), bytes.size(), format);
}
