#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Object.h"
#include "engine/ui/LayoutGroup.h"

namespace theme {

constexpr Vec2 TOP_LEFT{0, 1};
constexpr Vec2 TOP{0.5f, 1};
constexpr Vec2 TOP_RIGHT{1, 1};
constexpr Vec2 LEFT{0, 0.5f};
constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 RIGHT{1, 0.5f};
constexpr Vec2 BOTTOM_LEFT{0, 0};
constexpr Vec2 BOTTOM{0.5f, 0};
constexpr Vec2 BOTTOM_RIGHT{1, 0};

namespace placing {
void At(Object& object, Vec2 anchor, Vec2 offset);
void Stretch(Object& object, Padding margins);
void Across(Object& object, Vec2 anchor, float offset, float height);
Object& Part(const Object& object, std::string_view name);
}  // namespace placing

// Something a template has just made, to be placed in the same breath. It passes for its object where a
// parent is wanted, and for a handle to its component, object or rectangle where a field is filled.
//
// It starts in the middle of its parent, or next in line if that is a row or a column. Placing it with At,
// Stretch or Across takes it out of the line.
template <class T>
class Widget {
 public:
  explicit Widget(T& component) : _component(&component) {}

  // Puts its centre at an offset, y up, from a point of its parent.
  Widget At(Vec2 anchor, Vec2 offset = Vec2(0)) const { return After(placing::At, anchor, offset); }
  Widget Stretch(Padding margins = {}) const { return After(placing::Stretch, margins); }
  // A band as wide as its parent, with its centre that far above TOP, CENTER or BOTTOM.
  Widget Across(Vec2 anchor, float offset, float height) const {
    return After(placing::Across, anchor, offset, height);
  }
  Widget Size(float width, float height) const {
    RectOf(GetObject()).SetSize({width, height});
    return *this;
  }
  Widget Size(float side) const { return Size(side, side); }
  Widget Rotated(float degrees) const { return After(&Object::SetLocalRotation, degrees); }
  Widget Named(std::string name) const { return After(&Object::SetName, std::move(name)); }
  Widget Hidden() const { return After(&Object::SetActive, false); }
  Widget Tinted(Color color) const {
    _component->SetColor(color);
    return *this;
  }

  template <class Added, class... Args>
  Added& Add(Args&&... args) const {
    return GetObject().template Add<Added>(std::forward<Args>(args)...);
  }
  // The component of the descendant with that name. Throws when there is none.
  template <class Found>
  Widget<Found> Part(std::string_view name) const {
    return Widget<Found>(placing::Part(GetObject(), name).template Get<Found>());
  }

  Object& GetObject() const { return _component->GetObject(); }
  T* operator->() const { return _component; }
  T& operator*() const { return *_component; }
  operator Object&() const { return GetObject(); }
  operator Handle<Object>() const { return GetObject(); }
  template <class U>
    requires std::derived_from<T, U> || std::same_as<U, RectTransform>
  operator Handle<U>() const {
    if constexpr (std::derived_from<T, U>) {
      return _component;
    } else {
      return RectOf(GetObject());
    }
  }

 private:
  template <class Change, class... Args>
  Widget After(Change change, Args... args) const {
    std::invoke(change, GetObject(), std::move(args)...);
    return *this;
  }

  T* _component;
};

// A bare rectangle.
Widget<RectTransform> Box(Object& parent, std::string name);
// Lets a template place the root that it was given.
Widget<RectTransform> Place(Object& object);

// A new child that holds a T.
template <class T, class... Args>
Widget<T> Make(Object& parent, std::string name, Args&&... args) {
  return Widget<T>(Box(parent, std::move(name)).Add<T>(std::forward<Args>(args)...));
}

}  // namespace theme
