// TGA pictures from arbitrary bytes: a record always comes back, with data only when the
// header and the pixels fit the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/debug.h"
#include "render/formats/tga.h"
#include "tests/fuzz/quiet_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietGameOutput();
  GLenum format = GL_RGB;
  ImageRecord* image = DecodeTGA(data, size, &format);
  if (!image) std::abort();
  if (image->data) {
    size_t bytes = size_t(image->width) * image->height * (format == GL_RGBA ? 4 : 3);
    if (bytes == 0 || bytes + 18 > size) std::abort();
    volatile uint8_t last = image->data[bytes - 1];
    (void)last;
  }
  FreeImageRecord(image);
  return 0;
}
