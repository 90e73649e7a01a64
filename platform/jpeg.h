// The JPEG kit: baseline and progressive JPEG decoding to 24-bit RGB rows, the shape the
// game's JPEG reader works in: initialise a properties record, read the picture's parameters
// from a named file (or from bytes), read the whole picture into the caller's buffer, release
// the record; each step returns a status, 0 for success, with an error text per status.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

enum JpegStatus : int {
  JpegOk = 0,
  JpegNotInitialised = -1,   // a step was called out of order
  JpegCannotRead = -2,       // the named file could not be read
  JpegBadData = -3,          // the decoder refused the data; the text says why
  JpegUnsupportedChannels = -4,  // only 1 (grey) and 3 (colour) channel pictures decode
  JpegBadOutput = -5,        // the output description does not match the picture
};

struct JpegProperties {
  // Filled by the parameter read.
  int width = 0;
  int height = 0;
  int channels = 0;
  // Kit state.
  void* decoder = nullptr;
  std::vector<uint8_t> fileBytes;
  std::string message;  // the decoder's own text for the latest failure
  bool headerRead = false;
};

int JpegInit(JpegProperties* props);
// Reads the file through the file layer (game path) and its parameters only.
int JpegReadParams(JpegProperties* props, const char* path);
// The same on bytes that stay alive until the record is released.
int JpegReadParamsFromMemory(JpegProperties* props, const uint8_t* bytes, size_t size);
// The whole picture as RGB, 3 bytes per pixel plus rowPadding bytes at each row's end. height
// negative: the first row in memory is the picture's top row; positive: its bottom row. width
// and |height| must be the picture's own. Grey pictures are expanded to RGB.
int JpegReadImage(JpegProperties* props, uint8_t* rgb, int width, int height, int channels, int rowPadding);
void JpegFree(JpegProperties* props);
// The text for a status; the decoder's own message when it has one for the record.
std::string JpegErrorText(const JpegProperties* props, int status);

// Encodes rows given top row first as a baseline JPEG: 1 channel grey, 3 RGB, 4 CMYK (a kind
// the decoder refuses); for the data tool and the tests. False when the arguments are bad.
bool JpegEncode(const uint8_t* pixels, int width, int height, int channels, int quality,
                std::vector<uint8_t>* out);

}  // namespace plat
