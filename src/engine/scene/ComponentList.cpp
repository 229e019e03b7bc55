#include "engine/scene/ComponentList.h"

#include <algorithm>
#include <cstdint>

ComponentList::~ComponentList() {
  void* block = nullptr;
  for (Component* component : _components) {
    if (!LiesInBlock(component)) {
      delete component;
      continue;
    }
    // The whole component's memory, which need not begin where its Component does.
    if (component->_place.opensBlock) block = dynamic_cast<void*>(component);
    component->~Component();
  }
  ::operator delete(block);
}

bool ComponentList::LiesInBlock(const Component* component) {
  return component && component->_place.size > 0;
}

ComponentList::Room ComponentList::FindRoom(std::size_t size, std::size_t alignment) const {
  // The newest component in the block tells how much of it is left.
  const auto newest = std::find_if(_components.rbegin(), _components.rend(), LiesInBlock);
  if (newest == _components.rend()) {
    return {.memory = ::operator new(BLOCK_SIZE),
            .place = {.size = static_cast<std::uint16_t>(size),
                      .roomAfter = static_cast<std::uint16_t>(BLOCK_SIZE - size),
                      .opensBlock = true}};
  }
  const Component::Place& last = (*newest)->_place;
  std::byte* free = static_cast<std::byte*>(dynamic_cast<void*>(*newest)) + last.size;
  const std::size_t padding = -reinterpret_cast<std::uintptr_t>(free) & (alignment - 1);
  if (padding + size > last.roomAfter) return {};
  return {.memory = free + padding,
          .place = {.size = static_cast<std::uint16_t>(size),
                    .roomAfter = static_cast<std::uint16_t>(last.roomAfter - padding - size)}};
}
