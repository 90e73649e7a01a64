// The allocator's treatment of large blocks: each one taken from and given back to the system,
// however large the blocks freed before it; and smaller blocks freed at the heap's top kept in
// the heap for the next frame, up to the bound.
#include "platform/memory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TANZORA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TANZORA_ASAN 1
#endif

namespace {

void* volatile Held = nullptr;  // keeps the compiler from leaving the blocks out

size_t OwnPagesBytes() { return mallinfo2().hblkhd; }

TEST(Memory, LargeBlocksGoBackToTheSystemHoweverLargeTheBlocksFreedBefore) {
#ifdef TANZORA_ASAN
  GTEST_SKIP() << "the sanitizer's allocator stands in for the C library's here";
#endif
  ASSERT_TRUE(plat::GiveLargeBlocksBack());
  struct Case {
    size_t bytes;
    bool ownPages;
  };
  // A large block freed first would otherwise raise the bound past the ones that follow.
  const Case cases[] = {{plat::LargeBlockBytes * 8, true},
                        {plat::LargeBlockBytes, true},
                        {plat::LargeBlockBytes * 3 / 2, true},
                        {plat::LargeBlockBytes * 8, true},
                        {plat::LargeBlockBytes, true},
                        {plat::LargeBlockBytes / 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const size_t before = OwnPagesBytes();
    Held = std::malloc(c.bytes);
    ASSERT_NE(Held, nullptr);
    std::memset(Held, 1, c.bytes);
    const size_t held = OwnPagesBytes();
    if (c.ownPages) {
      EXPECT_GE(held, before + c.bytes);
    } else {
      EXPECT_EQ(held, before);
    }
    std::free(Held);
    Held = nullptr;
    EXPECT_EQ(OwnPagesBytes(), before) << "given back when freed";
  }
}

TEST(Memory, TheHeapKeepsWhatAFrameFreesAtItsTopUpToTheBound) {
#ifdef TANZORA_ASAN
  GTEST_SKIP() << "the sanitizer's allocator stands in for the C library's here";
#endif
  ASSERT_TRUE(plat::GiveLargeBlocksBack());
  constexpr size_t Block = plat::LargeBlockBytes - (size_t{64} << 10);  // below the mapping bound
  struct Case {
    size_t blocks;
    bool kept;
  } cases[] = {
      {1, true},   // 960 KB: the library's own bound (128 KB) gave it back
      {8, true},   // 7.5 MB
      {40, false}, // 37.5 MB: more than the heap keeps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocks);
    // Nothing is allocated between the blocks' making and freeing: they end at the heap's top.
    void* blocks[40] = {};
    bool made = true;
    for (size_t i = 0; i < c.blocks; ++i) {
      blocks[i] = std::malloc(Block);
      if (!blocks[i]) made = false;
      if (blocks[i]) std::memset(blocks[i], 1, Block);
    }
    Held = blocks[0];
    const size_t grown = mallinfo2().arena;
    const size_t ownPages = OwnPagesBytes();
    for (size_t i = c.blocks; i-- > 0;) std::free(blocks[i]);
    Held = nullptr;
    const size_t after = mallinfo2().arena;
    ASSERT_TRUE(made);
    EXPECT_GE(grown, c.blocks * Block);
    EXPECT_EQ(OwnPagesBytes(), ownPages) << "the blocks were the heap's, not pages of their own";
    if (c.kept) {
      EXPECT_EQ(after, grown);
    } else {
      EXPECT_LT(after + (size_t{16} << 20), grown) << "most of it given back";
    }
  }
}

}  // namespace
