// Windows bitmaps: 1, 4, 8 and 24 bits, uncompressed or RLE4/RLE8. Decoded to 24-bit RGB rows
// in the file's order (the bottom row first), no padding.
#pragma once
#include <cstddef>
#include <cstdint>

#include "render/formats/image.h"

enum BmpStatus : int {
  BmpOk = 0,
  BmpCannotOpen = 1,
  BmpBadFormat = 2,
  BmpGlError = 3,
  BmpNoMemory = 4,
};

// The dancers' skins and faces: decodes name (ending ".bmp" or ".BMP") and uploads it as a
// mipmapped texture into glName. On any failure the texture is deleted again (glName keeps the
// deleted name). Returns the status, which callers may ignore.
int LoadBMPTexture(const char* name, uint32_t* glName, int components);
// out receives name without a final ".bmp" or ".BMP"; false (out empty) for any other name.
bool StripBMPExtension(const char* name, char* out, size_t outSize);
// Opens name + ".bmp" and decodes it; *data is new[] on success, null otherwise.
int LoadBMP(const char* name, uint8_t** data, uint32_t* width, uint32_t* height);
// The decoder on bytes in memory.
int DecodeBMP(const uint8_t* bytes, size_t size, uint8_t** data, uint32_t* width, uint32_t* height);

// Loader type LoaderBmp of the texture manager: the whole path, the same decoder. Null when the
// file does not open or does not decode; format untouched.
ImageRecord* LoadBMPImage(const char* path, GLenum* format);
