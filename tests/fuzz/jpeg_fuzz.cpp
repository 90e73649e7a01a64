// JPEG pictures from arbitrary bytes through the JPEG kit. Error boxes are captured, not shown.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/msgbox.h"
#include "render/formats/jpeg.h"
#include "tests/fuzz/quiet_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietGameOutput();
  GLenum format = GL_RGBA;
  ImageRecord* image = DecodeJPEG(data, size, "fuzz.jpg", &format);
  if (format != GL_RGB) std::abort();
  if (image) {
    if (image->width > MaxImageSide || image->height > MaxImageSide) std::abort();
    size_t bytes = size_t(image->width) * image->height * 3;
    volatile uint8_t last = image->data[bytes - 1];
    (void)last;
  } else if (plat::CapturedMessageBoxes().empty()) {
    std::abort();  // every refused picture is reported
  }
  FreeImageRecord(image);
  return 0;
}
