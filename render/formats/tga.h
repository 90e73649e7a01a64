// The game's reader of uncompressed true-colour TGA pictures (24 and 32 bits). It reports its
// failures only as debugger lines and always returns a record; a failed one has no data.
#pragma once
#include <cstddef>
#include <cstdint>

#include "render/formats/image.h"

// Never null. On success format = GL_RGB (24 bits) or GL_RGBA (32 bits), the bottom row first
// (a file stored from the top left is turned over).
ImageRecord* LoadTGA(const char* path, GLenum* format);
// The same from bytes already in memory.
ImageRecord* DecodeTGA(const uint8_t* bytes, size_t size, GLenum* format);
