/*
 * Replaces the global operator new and delete with versions built on malloc, aligned_alloc and
 * free. The forms of new meet in Allocate, which adds to one shared atomic counter while a switch
 * is on. Start and Stop work that switch, and the deletes leave the counter alone.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> s_counting = false;
std::atomic<std::int64_t> s_count = 0;

// An alignment of zero means that none was asked for. Otherwise the size is rounded up: 20 bytes
// at alignment 16 become 35 / 16 * 16 = 32.
void* Allocate(std::size_t size, std::size_t alignment = 0) {
  // Counted before the memory is obtained, so a request that fails counts too.
  if (s_counting.load(std::memory_order_relaxed)) s_count.fetch_add(1, std::memory_order_relaxed);
  // malloc may answer null for zero bytes, which AllocateOrThrow would take for a failure.
  if (size == 0) size = 1;
  // aligned_alloc wants a size that is a multiple of the alignment.
  void* memory = alignment ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                           : std::malloc(size);
  return memory;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0) {
  void* memory = Allocate(size, alignment);
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

namespace Bench::Allocations {

void Start() {
  // Cleared before the switch goes on, or another thread's first counts could be wiped.
  s_count = 0;
  s_counting = true;
}

std::int64_t Stop() {
  s_counting = false;
  return s_count;
}

}  // namespace Bench::Allocations

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}

// free takes memory from malloc and aligned_alloc alike, so the deletes can ignore size and
// alignment.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
