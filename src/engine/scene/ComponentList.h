#pragma once

#include <boost/container/small_vector.hpp>

#include <cstddef>
#include <new>
#include <utility>

#include "engine/scene/Component.h"

// An object's components, in the order they were added, and the memory they lie in. The first ones lie in a
// block within the object itself, so that a board's thousands of pieces seldom allocate for a component, and
// an object and its components lie together where the frame walks them. The memory stays until the list dies
// with its object, which a task of theirs may keep. Every object carries the block, even one with no
// component.
class ComponentList {
 public:
  ComponentList() = default;
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;
  // Destroys them in the order they were added.
  ~ComponentList();

  template <class T, class... Args>
  T& Emplace(Args&&... args) {
    // Room in the list first, so that nothing can fail once the component is made. It joins the list only
    // when it is whole, since its constructor may search the scene, and this list with it.
    _components.reserve(_components.size() + 1);
    T* component = Make<T>(std::forward<Args>(args)...);
    _components.push_back(component);
    return *component;
  }

  std::size_t Count() const { return _components.size(); }
  Component& At(std::size_t index) const { return *_components.at(index); }
  Component& operator[](std::size_t index) const { return *_components[index]; }
  auto begin() const { return _components.begin(); }
  auto end() const { return _components.end(); }

 private:
  // A board's most common pieces, a segment of a snake and a tile, take some 280 to 360 bytes of components.
  static constexpr std::size_t BLOCK_SIZE = 360;
  // Most objects have no more, and then the list takes no memory of its own.
  static constexpr std::size_t FEW_COMPONENTS = 3;

  struct Room {
    void* memory = nullptr;
    Component::Place place;
  };

  // One that is larger than what is left of the block, or needs a finer alignment than the heap's, has a heap
  // block of its own.
  template <class T, class... Args>
  T* Make(Args&&... args) {
    if constexpr (sizeof(T) <= BLOCK_SIZE && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
      if (const Room room = FindRoom(sizeof(T), alignof(T)); room.memory) {
        T* component = ::new (room.memory) T(std::forward<Args>(args)...);
        component->_place = room.place;
        return component;
      }
    }
    return new T(std::forward<Args>(args)...);
  }

  static bool LiesInBlock(const Component* component);
  // Finds nothing once the block is too full.
  Room FindRoom(std::size_t size, std::size_t alignment);

  boost::container::small_vector<Component*, FEW_COMPONENTS> _components;
  // No finer alignment than a component's, since a finer one would pad every object: one that needs more is
  // padded within the block.
  alignas(Component) std::byte _block[BLOCK_SIZE];
};
