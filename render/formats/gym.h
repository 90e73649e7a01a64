// GYM, the game's own picture format: a power-of-two picture of 3 or 4 bytes per pixel, raw or
// run-length encoded channel by channel. Rows are kept in the file's order.
#pragma once
#include <cstddef>
#include <cstdint>

#include "render/formats/byte_cursor.h"
#include "render/formats/image.h"

enum GymEncoding : uint8_t { GymRle = 0, GymRaw = 1 };

constexpr uint32_t GymMagic = 0x000FDCBAu;
constexpr uint32_t GymMagicSwapped = 0xABCDF000u;

// The reader's working record. status: 0 good, -1 short header or bad magic, -2 no memory for
// the pixels (also a header whose size is refused).
struct GymReader {
  ByteCursor file;
  uint8_t* pixels = nullptr;  // new[]; handed on by LoadGymImage, else the caller frees it
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t bitsPerPixel = 0;
  int32_t status = 0;
};

bool ReadGymImage(GymReader* reader);
// Null when the file cannot be read or decoded; format = GL_RGBA for 32 bits, else GL_RGB.
ImageRecord* LoadGymImage(const char* path, GLenum* format);
ImageRecord* DecodeGymImage(const uint8_t* bytes, size_t size, GLenum* format);
