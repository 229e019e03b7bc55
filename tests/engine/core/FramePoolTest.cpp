#include <gtest/gtest.h>

#include "engine/core/FramePool.h"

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

}  // namespace
