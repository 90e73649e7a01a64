// JPEG pictures through the platform's JPEG kit: 24-bit RGB rows, the top row first. Decoding
// errors raise a non-fatal error box titled with the picture's path.
#pragma once
#include <cstddef>
#include <cstdint>

#include "render/formats/image.h"

// Null when the file is missing (no message) or cannot be decoded; format = GL_RGB.
ImageRecord* LoadJPEG(const char* path, GLenum* format);
// The same on bytes in memory; path only titles the error boxes.
ImageRecord* DecodeJPEG(const uint8_t* bytes, size_t size, const char* path, GLenum* format);
