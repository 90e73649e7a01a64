// Bitmaps from arbitrary bytes, through the decoder both BMP paths share.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "render/formats/bmp.h"
#include "tests/fuzz/quiet_output.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietGameOutput();
  uint8_t* pixels = nullptr;
  uint32_t width = 0, height = 0;
  int status = DecodeBMP(data, size, &pixels, &width, &height);
  if (status == BmpOk) {
    if (width > MaxImageSide || height > MaxImageSide) std::abort();
    // Widening before multiplying keeps the product from wrapping in 32 bits.
    size_t bytes = size_t(width) * height * 3;
    if (bytes) {
      // The volatile read cannot be optimised away, so a memory checker notices a buffer shorter
      // than width and height promise.
      volatile uint8_t last = pixels[bytes - 1];
      (void)last;
    }
  } else if (pixels) {
    // A failed decode must leave the pointer null.
    std::abort();
  }
  delete[] pixels;
  return 0;
}
