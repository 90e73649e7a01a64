// What every picture reader hands the texture manager: the decoded pixels and their size. The
// GL pixel format (GL_RGB or GL_RGBA) comes back beside it through the reader's out parameter.
#pragma once
#include <GL/gl.h>

#include <cstddef>
#include <cstdint>

// Which reader makes a texture; also chosen from a sprite's file extension.
enum TextureLoader : uint32_t { LoaderTga = 0, LoaderBmp = 1, LoaderJpeg = 2, LoaderGym = 3 };

// Made with new by the reader; the caller owns it and its data (new[], freed with delete[]).
// Rows are as the reader leaves them, 3 (RGB) or 4 (RGBA) bytes per pixel, no row padding.
struct ImageRecord {
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t* data = nullptr;
};

// One picture of a model's texture list: the reader to use and the file name.
struct TexturePair {
  uint32_t loaderType;
  const char* fileName;
};

// The largest picture side any reader accepts. A header claiming more is refused before any
// memory is taken, so a few bytes of a broken file can never ask for gigabytes.
constexpr uint32_t MaxImageSide = 4096;

// The loader a file name asks for: the third character from the end, in either case (t, b, j,
// g). -1 for any other letter and for a null name or one shorter than three characters.
inline int LoaderTypeForName(const char* name) {
  if (!name) return -1;
  size_t length = 0;
  while (name[length]) ++length;
  if (length < 3) return -1;
  switch (name[length - 3]) {
    case 't': case 'T': return LoaderTga;
    case 'b': case 'B': return LoaderBmp;
    case 'j': case 'J': return LoaderJpeg;
    case 'g': case 'G': return LoaderGym;
    default: return -1;
  }
}

// Frees a reader's record and its pixels; null is fine.
inline void FreeImageRecord(ImageRecord* image) {
  if (!image) return;
  delete[] image->data;
  delete image;
}
