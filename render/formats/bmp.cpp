#include "render/formats/bmp.h"

#include <GL/glu.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/files.h"
#include "render/formats/byte_cursor.h"

namespace {

constexpr size_t MaxBmpFileBytes = 128u << 20;

// One file being decoded. position counts the bytes consumed since the file was opened (reset
// where the run-length decoders begin): the row padding and the RLE4 word alignment follow it.
struct BmpReader {
  ByteCursor file;
  size_t position = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t bitCount = 0;
  uint32_t compression = 0;
  uint32_t dataOffset = 0;
  uint32_t coloursUsed = 0;   // palette entries the header says the file holds (0: all)
  size_t headersEnd = 0;      // file offset just past the info header
  uint8_t red[256] = {};
  uint8_t green[256] = {};
  uint8_t blue[256] = {};
};

// Past the end of the file a byte reads as 0xFF, as the stream's end-of-file value did.
uint8_t ReadBMPByte(BmpReader& r) {
  ++r.position;
  return r.file.Has(1) ? r.file.U8() : 0xFF;
}
uint32_t ReadBMPWord(BmpReader& r) {
  uint32_t low = ReadBMPByte(r);
  return low | static_cast<uint32_t>(ReadBMPByte(r)) << 8;
}
uint32_t ReadBMPDword(BmpReader& r) {
  uint32_t low = ReadBMPWord(r);
  return low | ReadBMPWord(r) << 16;
}
// Skipping many bytes costs nothing: beyond the end they would all read as 0xFF anyway.
void SkipBMPBytes(BmpReader& r, size_t count) {
  r.position += count;
  r.file.Skip(count < r.file.Remaining() ? count : r.file.Remaining());
}

int ReadBMPFileHeader(BmpReader& r) {
  if (ReadBMPByte(r) != 'B') return BmpBadFormat;
  if (ReadBMPByte(r) != 'M') return BmpBadFormat;
  ReadBMPDword(r);  // file size
  ReadBMPWord(r);
  ReadBMPWord(r);
  r.dataOffset = ReadBMPDword(r);
  return BmpOk;
}

int ReadBMPInfoHeader(BmpReader& r) {
  uint32_t headerSize = ReadBMPDword(r);
  if (headerSize < 40) return BmpBadFormat;
  r.width = ReadBMPDword(r);
  r.height = ReadBMPDword(r);
  uint32_t planes = ReadBMPWord(r);
  r.bitCount = ReadBMPWord(r);
  r.compression = ReadBMPDword(r);
  ReadBMPDword(r);  // image size
  ReadBMPDword(r);  // resolutions
  ReadBMPDword(r);
  r.coloursUsed = ReadBMPDword(r);
  ReadBMPDword(r);  // colours important
  SkipBMPBytes(r, headerSize - 40);
  r.headersEnd = r.position;
  if (planes != 1) return BmpBadFormat;
  if (r.bitCount != 1 && r.bitCount != 4 && r.bitCount != 8 && r.bitCount != 24) return BmpBadFormat;
  if (r.compression > 2) return BmpBadFormat;
  // A top-down bitmap stores a negative height, which reads as a huge one: refused, as is any
  // side the texture could not take, before the pixel buffer is sized from them.
  if (r.width > MaxImageSide || r.height > MaxImageSide) return BmpBadFormat;
  return BmpOk;
}

// The palette holds as many entries as the header's colours-used field says (0, or more than
// the bit count can index, meaning all of them); the rest of the table stays black.
int ReadBMPPalette(BmpReader& r) {
  if (r.bitCount >= 24) return BmpOk;
  uint32_t entries = 1u << r.bitCount;
  if (r.coloursUsed != 0 && r.coloursUsed < entries) entries = r.coloursUsed;
  for (uint32_t i = 0; i < entries; ++i) {
    r.blue[i] = ReadBMPByte(r);
    r.green[i] = ReadBMPByte(r);
    r.red[i] = ReadBMPByte(r);
    ReadBMPByte(r);
  }
  return BmpOk;
}

inline void PutIndexed(const BmpReader& r, uint8_t* data, uint32_t x, uint32_t y, uint8_t index) {
  uint8_t* out = data + (static_cast<size_t>(y) * r.width + x) * 3;
  out[0] = r.red[index];
  out[1] = r.green[index];
  out[2] = r.blue[index];
}

// Rows are padded to 4 bytes counted from the first byte of the pixel data.
void SkipRowPadding(BmpReader& r, size_t pixelStart) {
  while ((r.position - pixelStart) % 4 != 0) ReadBMPByte(r);
}

// The colour a pixel gets from bytes past the end of the file, which all read as 0xFF.
void FillPastTheEnd(const BmpReader& r, uint8_t* data, uint32_t firstRow) {
  uint8_t colour[3] = {0xFF, 0xFF, 0xFF};
  if (r.bitCount < 24) {
    uint8_t index = static_cast<uint8_t>(0xFFu >> (8 - r.bitCount));
    colour[0] = r.red[index];
    colour[1] = r.green[index];
    colour[2] = r.blue[index];
  }
  uint8_t* out = data + static_cast<size_t>(firstRow) * r.width * 3;
  uint8_t* end = data + static_cast<size_t>(r.height) * r.width * 3;
  if (colour[0] == colour[1] && colour[1] == colour[2]) {
    std::memset(out, colour[0], static_cast<size_t>(end - out));
    return;
  }
  for (; out < end; out += 3) std::memcpy(out, colour, 3);
}

int ReadBMPUncompressed(BmpReader& r, uint8_t* data) {
  if (r.compression != 0) return BmpBadFormat;
  size_t pixelStart = r.position;
  for (uint32_t y = 0; y < r.height; ++y) {
    // A header may claim a far larger picture than the file holds: once the data is used up,
    // every further row is the end-of-file colour, filled at once.
    if (r.file.Remaining() == 0) {
      FillPastTheEnd(r, data, y);
      return BmpOk;
    }
    uint8_t byte = 0;
    for (uint32_t x = 0; x < r.width; ++x) {
      switch (r.bitCount) {
        case 1:
          if (x % 8 == 0) byte = ReadBMPByte(r);
          PutIndexed(r, data, x, y, (byte >> (7 - x % 8)) & 1);
          break;
        case 4:
          if (x % 2 == 0) byte = ReadBMPByte(r);
          PutIndexed(r, data, x, y, x % 2 == 0 ? byte >> 4 : byte & 15);
          break;
        case 8:
          PutIndexed(r, data, x, y, ReadBMPByte(r));
          break;
        default: {
          uint8_t* out = data + (static_cast<size_t>(y) * r.width + x) * 3;
          out[2] = ReadBMPByte(r);
          out[1] = ReadBMPByte(r);
          out[0] = ReadBMPByte(r);
        }
      }
    }
    SkipRowPadding(r, pixelStart);
  }
  return BmpOk;
}

// End of line, end of bitmap and delta. Returns true when decoding stops.
bool HandleBMPRleEscape(BmpReader& r, uint8_t code, uint32_t* x, uint32_t* y, int* status) {
  if (code == 0) {
    *x = 0;
    if (*y < r.height) {
      ++*y;
      return false;
    }
    *status = BmpBadFormat;
    return true;
  }
  if (code == 1) {
    *status = BmpOk;
    return true;
  }
  uint32_t dx = ReadBMPByte(r);
  uint32_t dy = ReadBMPByte(r);
  *x += dx;
  *y += dy;
  if (*x < r.width && *y < r.height) return false;
  *status = BmpBadFormat;
  return true;
}

int ReadBMPRle(BmpReader& r, uint8_t* data, bool fourBit) {
  std::memset(data, 0, static_cast<size_t>(r.width) * r.height * 3);
  uint32_t x = 0, y = 0;
  r.position = 0;
  for (;;) {
    // Data that ends before its end-of-bitmap code is refused.
    if (r.file.Remaining() == 0) return BmpBadFormat;
    uint8_t first = ReadBMPByte(r);
    uint8_t second = ReadBMPByte(r);
    if (first != 0) {
      if (y >= r.height) return BmpBadFormat;
      // Encoders pad a row with runs reaching past the width: those pixels are dropped, and
      // the row's end-of-line code goes on with the next row.
      for (uint32_t i = 0; i < first && x < r.width; ++i, ++x) {
        uint8_t index = !fourBit ? second : (i % 2 == 0 ? second >> 4 : second & 15);
        PutIndexed(r, data, x, y, index);
      }
    } else if (second > 2) {
      if (y >= r.height) return BmpBadFormat;
      uint8_t byte = 0;
      for (uint32_t i = 0; i < second; ++i) {
        uint8_t index;
        if (!fourBit) {
          index = ReadBMPByte(r);
        } else {
          if (i % 2 == 0) byte = ReadBMPByte(r);
          index = i % 2 == 0 ? byte >> 4 : byte & 15;
        }
        if (x < r.width) PutIndexed(r, data, x++, y, index);
      }
      if (!fourBit) {
        if (second % 2 != 0) ReadBMPByte(r);
      } else {
        while (r.position % 2 != 0) ReadBMPByte(r);
      }
    } else {
      int status = BmpOk;
      if (HandleBMPRleEscape(r, second, &x, &y, &status)) return status;
    }
  }
}

// The pixels start at the file header's offset. An offset inside the palette (a colours-used
// field smaller than the palette written) is met by going back to it; one inside the headers
// cannot be right and is passed over, as before.
int ReadBMPPixels(BmpReader& r, uint8_t* data) {
  if (r.position < r.dataOffset) {
    SkipBMPBytes(r, r.dataOffset - r.position);
  } else if (r.dataOffset >= r.headersEnd && r.dataOffset < r.position) {
    r.file.Seek(r.dataOffset);
    r.position = r.dataOffset;
  }
  switch (r.bitCount) {
    case 4:
      if (r.compression == 2) return ReadBMPRle(r, data, true);
      return ReadBMPUncompressed(r, data);
    case 8:
      if (r.compression == 1) return ReadBMPRle(r, data, false);
      return ReadBMPUncompressed(r, data);
    default:
      return ReadBMPUncompressed(r, data);
  }
}

}  // namespace

int DecodeBMP(const uint8_t* bytes, size_t size, uint8_t** data, uint32_t* width, uint32_t* height) {
  *data = nullptr;
  BmpReader* r = new BmpReader();
  r->file = ByteCursor(bytes, size);
  int status = ReadBMPFileHeader(*r);
  if (status == BmpOk) status = ReadBMPInfoHeader(*r);
  if (status == BmpOk) status = ReadBMPPalette(*r);
  uint8_t* pixels = nullptr;
  if (status == BmpOk) {
    pixels = new (std::nothrow) uint8_t[static_cast<size_t>(r->width) * r->height * 3];
    if (!pixels) status = BmpNoMemory;
  }
  // A 4-bit file marked RLE8 or an 8-bit one marked RLE4 is refused before decoding.
  if (status == BmpOk && ((r->bitCount == 4 && r->compression == 1) || (r->bitCount == 8 && r->compression == 2)))
    status = BmpBadFormat;
  if (status == BmpOk) status = ReadBMPPixels(*r, pixels);
  if (status == BmpOk) {
    *data = pixels;
    if (width) *width = r->width;
    if (height) *height = r->height;
  } else {
    delete[] pixels;
  }
  delete r;
  return status;
}

bool StripBMPExtension(const char* name, char* out, size_t outSize) {
  if (out && outSize) out[0] = '\0';
  if (!name || !out) return false;
  size_t length = std::strlen(name);
  // Names shorter than the extension itself are not bitmaps (and must not be read before).
  if (length < 4) return false;
  const char* tail = name + length - 4;
  if (std::strcmp(tail, ".bmp") != 0 && std::strcmp(tail, ".BMP") != 0) return false;
  if (length - 4 >= outSize) return false;
  std::memcpy(out, name, length - 4);
  out[length - 4] = '\0';
  return true;
}

int LoadBMP(const char* name, uint8_t** data, uint32_t* width, uint32_t* height) {
  *data = nullptr;
  if (!name) return BmpCannotOpen;
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile((std::string(name) + ".bmp").c_str(), &bytes, MaxBmpFileBytes)) return BmpCannotOpen;
  return DecodeBMP(bytes.data(), bytes.size(), data, width, height);
}

int LoadBMPTexture(const char* name, uint32_t* glName, int components) {
  // An error left pending by unrelated drawing code must not be taken for this upload's own.
  for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
  }
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  *glName = texture;
  glBindTexture(GL_TEXTURE_2D, texture);

  std::vector<char> base(name ? std::strlen(name) + 1 : 1);
  uint8_t* data = nullptr;
  uint32_t width = 0, height = 0;
  int status = StripBMPExtension(name, base.data(), base.size()) ? LoadBMP(base.data(), &data, &width, &height)
                                                                  : BmpCannotOpen;
  if (status == BmpOk) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    int built = gluBuild2DMipmaps(GL_TEXTURE_2D, components, static_cast<GLint>(width), static_cast<GLint>(height),
                                  GL_RGB, GL_UNSIGNED_BYTE, data);
    if (glGetError() != GL_NO_ERROR || built != 0) status = BmpGlError;
  }
  delete[] data;
  glPopClientAttrib();
  if (status != BmpOk) glDeleteTextures(1, &texture);
  return status;
}

ImageRecord* LoadBMPImage(const char* path, GLenum*) {
  if (!path) return nullptr;
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, &bytes, MaxBmpFileBytes)) return nullptr;
  uint8_t* data = nullptr;
  uint32_t width = 0, height = 0;
  if (DecodeBMP(bytes.data(), bytes.size(), &data, &width, &height) != BmpOk) return nullptr;
  ImageRecord* image = new ImageRecord();
  image->width = width;
  image->height = height;
  image->data = data;
  return image;
}
