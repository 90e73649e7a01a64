#include "render/formats/tga.h"

#include <cstring>
#include <new>
#include <vector>

#include "platform/debug.h"
#include "platform/files.h"
#include "render/formats/byte_cursor.h"

namespace {

// Uncompressed true colour, no ID field, no colour map, origin 0, 0.
const uint8_t TgaHeaderTemplate[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};

constexpr size_t MaxTgaFileBytes = 256u << 20;

// Image descriptor bit 5: the first row stored is the picture's top row.
constexpr uint8_t TgaTopLeftOrigin = 0x20;

void DecodeInto(ImageRecord* image, const uint8_t* bytes, size_t size, GLenum* format) {
  ByteCursor file(bytes, size);
  uint8_t header[12];
  if (!file.ReadBytes(header, sizeof header) || std::memcmp(header, TgaHeaderTemplate, sizeof header) != 0) {
    plat::DebugOutput("Could not load Texture correctly, general failure.\n");
    return;
  }
  uint8_t info[6];
  if (!file.ReadBytes(info, sizeof info)) {
    plat::DebugOutput("Could not load Texture correctly, general failure.\n");
    return;
  }
  image->width = info[0] + 256u * info[1];
  image->height = info[2] + 256u * info[3];
  uint32_t bits = info[4];
  if (image->width < 1 || image->height < 1 || (bits != 24 && bits != 32) || image->width > MaxImageSide ||
      image->height > MaxImageSide) {
    plat::DebugOutput("Texture's height or width is less than zero, or the TGA is not 24 or 32 bits.\n");
    return;
  }
  size_t pixelBytes = bits / 8;
  size_t count = static_cast<size_t>(image->width) * image->height * pixelBytes;
  const uint8_t* body = file.Take(count);
  uint8_t* data = body ? new (std::nothrow) uint8_t[count] : nullptr;
  if (!data) {
    plat::DebugOutput("Storate memory for Texture does not exist or is corrupted.\n");
    return;
  }
  // B, G, R[, A] on disk. Rows are kept bottom row first: a file whose descriptor says its
  // origin is the top left (bit 5) stores the top row first, so its rows are turned over.
  const bool topDown = (info[5] & TgaTopLeftOrigin) != 0;
  const size_t rowBytes = static_cast<size_t>(image->width) * pixelBytes;
  for (uint32_t row = 0; row < image->height; ++row) {
    const uint8_t* in = body + static_cast<size_t>(row) * rowBytes;
    uint8_t* out = data + static_cast<size_t>(topDown ? image->height - 1 - row : row) * rowBytes;
    for (size_t i = 0; i < rowBytes; i += pixelBytes) {
      out[i] = in[i + 2];
      out[i + 1] = in[i + 1];
      out[i + 2] = in[i];
      if (pixelBytes == 4) out[i + 3] = in[i + 3];
    }
  }
  image->data = data;
  if (format) *format = bits == 24 ? GL_RGB : GL_RGBA;
}

}  // namespace

ImageRecord* DecodeTGA(const uint8_t* bytes, size_t size, GLenum* format) {
  ImageRecord* image = new ImageRecord();
  DecodeInto(image, bytes, size, format);
  return image;
}

ImageRecord* LoadTGA(const char* path, GLenum* format) {
  ImageRecord* image = new ImageRecord();
  if (!path) return image;
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, &bytes, MaxTgaFileBytes)) {
    plat::DebugOutput("Texture does not exist.\n");
    return image;
  }
  DecodeInto(image, bytes.data(), bytes.size(), format);
  return image;
}
