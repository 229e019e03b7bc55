#include "engine/core/FramePool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLMORE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLMORE_ASAN 1
#endif
#endif

#ifdef QUILLMORE_ASAN
#include <sanitizer/asan_interface.h>
#define QUILLMORE_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define QUILLMORE_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define QUILLMORE_POISON(block, size) ((void)(block), (void)(size))
#define QUILLMORE_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace detail {
namespace {

// A kept block's link to the next lies at its end. The start of a frame holds the address that resumes it,
// and a handle kept past the frame's end must meet poisoned memory there.
void*& LinkOf(void* block, std::size_t bytes) {
  return *reinterpret_cast<void**>(static_cast<char*>(block) + bytes - sizeof(void*));
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
  if (size > LARGEST) return ::operator new(size);
  const std::size_t sizeClass = SizeClassOf(size);
  const std::size_t bytes = sizeClass * STEP;
  void*& head = s_free[sizeClass];
  if (!head) return ::operator new(bytes);
  void* block = head;
  head = LinkOf(block, bytes);
  QUILLMORE_UNPOISON(block, bytes);
  return block;
}

void FramePool::Free(void* block, std::size_t size) noexcept {
  if (size > LARGEST) return ::operator delete(block, size);
  const std::size_t sizeClass = SizeClassOf(size);
  const std::size_t bytes = sizeClass * STEP;
  void*& head = s_free[sizeClass];
  LinkOf(block, bytes) = head;
  head = block;
  // All but the link is poisoned, so that the sanitizer sees a frame used after its end, and its leak check
  // can still follow the list.
  QUILLMORE_POISON(block, bytes - sizeof(void*));
}

}  // namespace detail
