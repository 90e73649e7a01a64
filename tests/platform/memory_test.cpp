// The allocator's treatment of large blocks: each one taken from and given back to the system,
// however large the blocks freed before it.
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

}  // namespace
