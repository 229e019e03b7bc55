#include "engine/core/FramePool.h"

#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define QUILLMORE_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define QUILLMORE_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#endif
#endif
#ifndef QUILLMORE_POISON
#define QUILLMORE_POISON(block, size) ((void)(block), (void)(size))
#define QUILLMORE_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace detail {

void* FramePool::Allocate(std::size_t size) {
  if (size > LARGEST) return ::operator new(size);
  const std::size_t sizeClass = SizeClassOf(size);
  FreeBlock*& head = s_free[sizeClass];
  if (!head) return ::operator new(sizeClass * STEP);
  FreeBlock* block = head;
  head = block->next;
  QUILLMORE_UNPOISON(block, sizeClass * STEP);
  return block;
}

void FramePool::Free(void* block, std::size_t size) noexcept {
  if (size > LARGEST) return ::operator delete(block, size);
  const std::size_t sizeClass = SizeClassOf(size);
  FreeBlock*& head = s_free[sizeClass];
  head = new (block) FreeBlock{head};
  // All but the link is poisoned, so that the sanitizer still sees a frame used after it has ended, and its leak
  // check can follow the list.
  QUILLMORE_POISON(static_cast<FreeBlock*>(head) + 1, sizeClass * STEP - sizeof(FreeBlock));
}

}  // namespace detail
