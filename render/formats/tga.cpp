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
  // B, G, R[, A] on disk; the rows keep the file's order (bottom row first in a normal TGA).
  for (size_t i = 0; i < count; i += pixelBytes) {
    data[i] = body[i + 2];
    data[i + 1] = body[i + 1];
    data[i + 2] = body[i];
    if (pixelBytes == 4) data[i + 3] = body[i + 3];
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
