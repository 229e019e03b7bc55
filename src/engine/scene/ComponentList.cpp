#include "engine/scene/ComponentList.h"

#include <algorithm>
#include <cstdint>

ComponentList::~ComponentList() {
  for (Component* component : _components) {
    if (LiesInBlock(component)) {
      component->~Component();
    } else {
      delete component;
    }
  }
}

bool ComponentList::LiesInBlock(const Component* component) { return component->_place.size > 0; }

ComponentList::Room ComponentList::FindRoom(std::size_t size, std::size_t alignment) {
  // The newest component in the block tells how much of it is left.
  const auto newest = std::find_if(_components.rbegin(), _components.rend(), LiesInBlock);
  std::byte* free = _block;
  std::size_t room = BLOCK_SIZE;
  if (newest != _components.rend()) {
    // The whole component's memory, which need not begin where its Component does.
    free = static_cast<std::byte*>(dynamic_cast<void*>(*newest)) + (*newest)->_place.size;
    room = (*newest)->_place.roomAfter;
  }
  const std::size_t padding = -reinterpret_cast<std::uintptr_t>(free) & (alignment - 1);
  if (padding + size > room) return {};
  return {.memory = free + padding,
          .place = {.size = static_cast<std::uint16_t>(size),
                    .roomAfter = static_cast<std::uint16_t>(room - padding - size)}};
}
