// How the process's allocator treats large blocks. Every state change frees and makes again
// megabytes of decoded pictures, and a change of dancer megabytes of model meshes. Left in the
// heap, the freed blocks become holes that the next, differently sized ones do not fit, and the
// process grows dance after dance although it holds no more than before.
#pragma once
#include <cstddef>

namespace plat {

// Blocks of at least this many bytes get pages of their own.
constexpr size_t LargeBlockBytes = size_t{1} << 20;
// Free memory at the top of the heap is given back to the system only once it is more than
// this. Each frame frees and takes again a few hundred kilobytes in smaller blocks; at the C
// library's own bound of 128 KB those pages went back and were faulted in anew every frame.
constexpr size_t HeapKeepBytes = size_t{32} << 20;

// From now on every block of LargeBlockBytes or more is given back to the system when freed
// (the C library otherwise raises that bound to the largest block freed so far), and the heap
// keeps up to HeapKeepBytes free at its top. Call once at start-up; false when the allocator
// refuses either.
bool GiveLargeBlocksBack();

}  // namespace plat
