#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/scene/ComponentList.h"

// Builds an object tree and fills its components' fields. No hook runs until it has returned.
using Template = std::function<void(Object&)>;

// A node of a scene: a name, a place, the components it owns and the children it owns.
class Object : public std::enable_shared_from_this<Object> {
 public:
  explicit Object(std::string name) : _name(std::move(name)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Makes an object at the top of the active scene.
  static Object& Create(std::string name);
  static Object& Create(std::string name, Template build);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  // The tree

  Object& AddChild(std::string name);
  Object& AddChild(std::string name, Template build);
  Object& AddChild(std::string name, std::shared_ptr<const Template> build);
  // Runs this object's template again under `parent`, and copies what has changed since. It throws for an
  // object that was not built from a template of its own.
  Object& Clone(Object& parent) const;

  // A destroyed object has none.
  Object* Parent() const { return _parent; }
  // Becomes the last child. The local placement is kept.
  void SetParent(Object& parent);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  // Makes room for that many children in all, for one that is about to have many.
  void ReserveChildren(int count) { _children.reserve(static_cast<std::size_t>(count)); }
  Object& Child(int index) const { return *_children.at(index); }
  Object* FindChild(std::string_view name) const;
  Object* FindDescendant(std::string_view name) const;
  int SiblingIndex() const;
  // An index past the end makes it the last.
  void SetSiblingIndex(int index);

  // Components

  template <class T, class... Args>
  T& Add(Args&&... args) {
    T& component = _components.Emplace<T>(std::forward<Args>(args)...);
    // One with no Update of its own would join the frame loop only to leave it at its first frame, and a
    // board starts thousands.
    if constexpr (!HasOwnUpdate<T>()) component._updating = false;
    // Nor has one with neither an Update nor a Start of its own anything to wait for in the frame's starts,
    // and most of a board's pieces are such: the first frame need not touch them.
    if constexpr (!HasOwnUpdate<T>() && !HasOwnStart<T>()) component._started = true;
    Attach(component);
    return component;
  }

  // In the order they were added; one that was removed may still be among them.
  int ComponentCount() const { return static_cast<int>(_components.Count()); }
  Component& ComponentAt(int index) const { return _components.At(static_cast<std::size_t>(index)); }

  // The first component that is a T, or null. T may be an interface.
  template <class T>
  T* Find() const {
    for (const auto& component : _components) {
      if (T* match = As<T>(*component)) return match;
    }
    return nullptr;
  }

  // Throws when there is none.
  template <class T>
  T& Get() const {
    if (T* match = Find<T>()) return *match;
    ThrowMissing(typeid(T));
  }

  template <class T>
  T& GetOrAdd() {
    T* match = Find<T>();
    return match ? *match : Add<T>();
  }

  // Searches this object and then its ancestors.
  template <class T>
  T* FindInParents() const {
    T* match = Find<T>();
    return match || !_parent ? match : _parent->FindInParents<T>();
  }

  enum class Search { Active, All };

  // Search this object and then everything below it, depth first.
  template <class T>
  T* FindInChildren(Search search = Search::Active) const {
    T* match = nullptr;
    Visit(search, [&](Component& component) { return (match = As<T>(component)) != nullptr; });
    return match;
  }

  template <class T>
  std::vector<T*> FindAllInChildren(Search search = Search::Active) const {
    std::vector<T*> matches;
    Visit(search, [&](Component& component) {
      if (T* match = As<T>(component)) matches.push_back(match);
      return false;
    });
    return matches;
  }

  // Placement. Rotations are in degrees, counter-clockwise; y points up.

  Vec2 LocalPosition() const { return _position; }
  void SetLocalPosition(Vec2 position);
  float LocalRotation() const { return _rotation; }
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return _scale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  float Rotation() const { return _rotation + (_parent ? _parent->Rotation() : 0); }
  void SetRotation(float degrees) { SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0)); }
  const Affine& ToWorld() const;

  // Lifetime

  bool IsActiveSelf() const { return _activeSelf; }
  // It and all its ancestors are active, and its template has been built.
  bool IsActiveInScene() const { return _activeInScene; }
  void SetActive(bool active);

  // Takes effect, for it and everything below it, at the end of the frame.
  void Destroy();
  // Deactivates now, destroys at the end of the frame: its hooks of disabling run at once, and searches of
  // active objects pass over it for the rest of the frame.
  void Dismiss();
  // Destroy has been called on this very object, or it has gone.
  bool IsDoomed() const { return _doomed; }
  // Moves it out of its scene, so that it lasts for the run.
  void KeepAcrossScenes();

  CancellationToken WhileAlive() const { return _life.Token(); }
  std::shared_ptr<const void> KeepMemory() const { return weak_from_this().lock(); }

 private:
  friend class World;

  // An Update of its own that is not public cannot be named from here, and needs no naming.
  template <class T>
  static constexpr bool HasOwnUpdate() {
    if constexpr (requires { &T::Update; }) {
      return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    } else {
      return true;
    }
  }

  // The same for Start.
  template <class T>
  static constexpr bool HasOwnStart() {
    if constexpr (requires { &T::Start; }) {
      return !std::is_same_v<decltype(&T::Start), void (Component::*)()>;
    } else {
      return true;
    }
  }

  template <class T>
  static T* As(Component& component) {
    return component._life.IsCancelled() ? nullptr : dynamic_cast<T*>(&component);
  }

  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  // Stops, and returns true, when the visitor does.
  bool Visit(Search search, const std::function<bool(Component&)>& visitor) const;
  void Attach(Component& component);
  Object& AddDormantChild(std::string name, std::shared_ptr<const Template> build);
  void Wake();
  void CopyStateFrom(const Object& original);
  void MarkMoved();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void Release();

  std::string _name;
  Object* _parent = nullptr;
  std::vector<std::shared_ptr<Object>> _children;
  std::shared_ptr<const Template> _template;
  CancellationSource _life;

  Vec2 _position{0};
  Vec2 _scale{1};
  float _rotation = 0;
  mutable Affine _toWorld;

  // Bits, since a byte more would take a board's thousands of objects to the allocator's next size.
  mutable bool _moved : 1 = true;
  bool _activeSelf : 1 = true;
  bool _activeInScene : 1 = false;
  bool _dormant : 1 = false;
  bool _doomed : 1 = false;

  // Last, since it holds the first components: what the object reads most lies together before it. Being
  // last, the components are also destroyed before the object's other members.
  ComponentList _components;
};
