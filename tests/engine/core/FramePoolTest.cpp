#include <gtest/gtest.h>

#include "engine/core/FramePool.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define SANITIZED 1
#endif
#endif

namespace {

using detail::FramePool;

// A block may only go to a request that it is large enough for, and one of the same class takes it back.
TEST(FramePoolTest, AKeptBlockGoesOnlyToARequestOfItsOwnSizeClass) {
  constexpr std::size_t SIZE = 3 * FramePool::STEP + 1;
  void* block = FramePool::Allocate(SIZE);
  FramePool::Free(block, SIZE);

  void* larger = FramePool::Allocate(4 * FramePool::STEP + 1);
  EXPECT_NE(larger, block);
  void* smaller = FramePool::Allocate(3 * FramePool::STEP);
  EXPECT_NE(smaller, block);
  void* same = FramePool::Allocate(4 * FramePool::STEP);
  EXPECT_EQ(same, block);

  FramePool::Free(larger, 4 * FramePool::STEP + 1);
  FramePool::Free(smaller, 3 * FramePool::STEP);
  FramePool::Free(same, 4 * FramePool::STEP);
}

#ifdef SANITIZED
// The sanitizer must still see a frame that is used after it has ended.
TEST(FramePoolTest, AKeptBlockIsPoisonedUntilItIsHandedOutAgain) {
  constexpr std::size_t SIZE = 2 * FramePool::STEP;
  void* block = FramePool::Allocate(SIZE);
  FramePool::Free(block, SIZE);
  EXPECT_TRUE(__asan_address_is_poisoned(block));
  EXPECT_EQ(FramePool::Allocate(SIZE), block);
  EXPECT_EQ(__asan_region_is_poisoned(block, SIZE), nullptr);
  FramePool::Free(block, SIZE);
}
#endif

}  // namespace
