#include "platform/memory.h"

#include <malloc.h>

namespace plat {

bool GiveLargeBlocksBack() {
  // A fixed mapping threshold also turns off the library's own raising of it.
  return mallopt(M_MMAP_THRESHOLD, static_cast<int>(LargeBlockBytes)) == 1;
}

}  // namespace plat
