#pragma once

#include <array>
#include <cstddef>

namespace detail {

// Keeps the memory of finished coroutine frames and task outcomes for the next ones of about the same size. A
// board makes thousands of them at once and drops them together, and a quiet frame should not need the heap
// at all. Blocks go by size in steps of STEP bytes; a larger one comes from the heap and goes back to it.
// Tasks live on the main thread only, and so does this.
class FramePool {
 public:
  static constexpr std::size_t STEP = 32;
  static constexpr std::size_t LARGEST = 1024;

  static void* Allocate(std::size_t size);
  // `size` is the one that the block was allocated with.
  static void Free(void* block, std::size_t size) noexcept;

 private:
  static std::size_t SizeClassOf(std::size_t size) { return size <= STEP ? 1 : (size + STEP - 1) / STEP; }

  // Never destroyed, so that a task that outlives the statics may still give its memory back.
  static constinit inline std::array<void*, LARGEST / STEP + 1> s_free{};
};

// For std::allocate_shared, which puts a task's outcome and its counts in one pooled block.
template <class T>
struct PoolAllocator {
  using value_type = T;

  PoolAllocator() = default;
  template <class U>
  explicit PoolAllocator(const PoolAllocator<U>& /*other*/) {}

  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "A pooled block has the heap's alignment.");
  T* allocate(std::size_t count) { return static_cast<T*>(FramePool::Allocate(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { FramePool::Free(block, count * sizeof(T)); }

  template <class U>
  bool operator==(const PoolAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace detail
