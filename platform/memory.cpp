#include "platform/memory.h"

#include <malloc.h>

namespace plat {

bool GiveLargeBlocksBack() {
  // A fixed mapping threshold also turns off the library's own raising of it, and with it the
  // raising of the trim threshold that goes along: that one is set here too.
  const bool mapped = mallopt(M_MMAP_THRESHOLD, static_cast<int>(LargeBlockBytes)) == 1;
  const bool trimmed = mallopt(M_TRIM_THRESHOLD, static_cast<int>(HeapKeepBytes)) == 1;
  return mapped && trimmed;
}

}  // namespace plat
