// GYM pictures from arbitrary bytes: the whole buffer of a decoded picture must be readable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "render/formats/gym.h"
#include "tests/fuzz/quiet_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietGameOutput();
  GLenum format = GL_RGB;
  ImageRecord* image = DecodeGymImage(data, size, &format);
  if (image) {
    if (image->width > MaxImageSide || image->height > MaxImageSide) std::abort();
    size_t bytes = size_t(image->width) * image->height * (format == GL_RGBA ? 4 : 3);
    unsigned sum = 0;
    for (size_t i = 0; i < bytes; i += 61) sum += image->data[i];
    volatile unsigned keep = sum + image->data[bytes - 1];
    (void)keep;
  }
  FreeImageRecord(image);
  return 0;
}
