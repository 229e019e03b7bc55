/*
 * Keeps the tree of objects: each parent owns its children through shared pointers, and a child
 * points back to its parent. Two values are derived from the tree, the place in the world and
 * whether an object is active in its scene. The place is only marked as outdated and worked out
 * when read, while activity is spread at once and drives the components' hooks. Building from a
 * template holds the new object dormant until it is whole, and destruction is queued first and
 * carried out by Release.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"

namespace {

// From the back, where the newest children are: those are the ones that move.
template <class Children>
auto PlaceOf(Children& children, const Object* child) {
  // The base of a reverse iterator lies one past its element, hence the step back. The child must
  // be in the list: for one that is not, the step would leave the range.
  return std::prev(std::find_if(children.rbegin(), children.rend(), [&](auto& each) {
                     return each.get() == child;
                   }).base());
}

}  // namespace

Object& Object::Create(std::string name) { return Scenes::Active().AddChild(std::move(name)); }

Object& Object::Create(std::string name, Template build) {
  return Scenes::Active().AddChild(std::move(name), std::move(build));
}

Object& Object::AddChild(std::string name) {
  // Release empties the list of children after its walk, so a child that a hook added meanwhile
  // would vanish without its own Release.
  if (_life.IsCancelled())
    throw std::logic_error("Cannot add " + name + " to " + _name + ", which is destroyed.");
  Object& child = *_children.emplace_back(std::make_shared<Object>(std::move(name)));
  child._parent = this;
  child._activeInScene = _activeInScene;
  return child;
}

Object& Object::AddChild(std::string name, Template build) {
  return AddChild(std::move(name), std::make_shared<const Template>(std::move(build)));
}

Object& Object::AddChild(std::string name, std::shared_ptr<const Template> build) {
  Object& child = AddDormantChild(std::move(name), std::move(build));
  child.Wake();
  return child;
}

Object& Object::AddDormantChild(std::string name, std::shared_ptr<const Template> build) {
  Object& child = AddChild(std::move(name));
  child._dormant = true;
  // Undoes what AddChild copied from the parent, before the template runs: components it adds are
  // attached to an inactive object and wait for Wake to be created.
  child._activeInScene = false;
  child._template = std::move(build);
  try {
    (*child._template)(child);
  } catch (...) {
    // This only queues the half-built child. It stays dormant, so Wake never creates its
    // components, and those that were not created get no OnDestroy.
    child.Destroy();
    throw;
  }
  return child;
}

void Object::Wake() {
  _dormant = false;
  RefreshActive();
}

Object& Object::Clone(Object& parent) const {
  if (!_template) throw std::logic_error("Cannot clone " + _name + ", which has no template of its own.");
  // The order matters: the template builds the parts, the state is copied onto them, and only then
  // does Wake run the hooks, so OnCreate and OnEnable see the copied state.
  Object& copy = parent.AddDormantChild(_name, _template);
  copy.CopyStateFrom(*this);
  copy.Wake();
  return copy;
}

// Parts that were added or moved since the template was built have no counterpart, and are passed over.
void Object::CopyStateFrom(const Object& original) {
  // Set without RefreshActive, as is the components' flag below, because the copy is still dormant
  // and Wake settles both.
  _activeSelf = original._activeSelf;
  SetLocalPosition(original._position);
  SetLocalRotation(original._rotation);
  SetLocalScale(original._scale);
  for (std::size_t i = 0; i < std::min(_components.Count(), original._components.Count()); ++i) {
    Component& copy = _components[i];
    const Component& source = original._components[i];
    // Parts are matched by position, and the class must agree too, since CopyStateFrom is promised
    // an original of its own class.
    if (typeid(copy) != typeid(source)) continue;
    copy._enabled = source._enabled;
    copy.CopyStateFrom(source);
  }
  for (std::size_t i = 0; i < std::min(_children.size(), original._children.size()); ++i) {
    if (_children[i]->_name == original._children[i]->_name)
      _children[i]->CopyStateFrom(*original._children[i]);
  }
}

void Object::SetParent(Object& parent) {
  if (!_parent) throw std::logic_error("Cannot move " + _name + ", which is destroyed or a root.");
  if (parent._life.IsCancelled())
    throw std::logic_error("Cannot move " + _name + " to " + parent._name + ", which is destroyed.");
  // The walk starts at the new parent itself, so an object cannot become its own parent either. A
  // loop would cut the branch off from its root and make walks up the tree endless.
  for (const Object* above = &parent; above; above = above->_parent) {
    if (above == this) throw std::logic_error("Cannot move " + _name + " below itself.");
  }
  const auto place = PlaceOf(_parent->_children, this);
  // Holds the only reference that the tree has, so that the erase does not destroy the object in
  // the middle of its move.
  std::shared_ptr<Object> self = std::move(*place);
  _parent->_children.erase(place);
  parent._children.push_back(std::move(self));
  _parent = &parent;
  // The local position, rotation and scale stay as they are, so the place in the world follows the
  // new parent.
  MarkMoved();
  for (const auto& component : _components) component->OnReparented();
  RefreshActive();
}

Object* Object::FindChild(std::string_view name) const {
  const auto child = std::ranges::find(_children, name, &Object::_name);
  return child == _children.end() ? nullptr : child->get();
}

Object* Object::FindDescendant(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
    // Depth first: everything below one child is searched before its next sibling, so a deep match
    // can win over a direct child further on.
    if (Object* below = child->FindDescendant(name)) return below;
  }
  return nullptr;
}

int Object::SiblingIndex() const {
  return _parent ? static_cast<int>(PlaceOf(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  const auto from = PlaceOf(siblings, this);
  const auto to = siblings.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
  if (to < from) {
    // With siblings A B C D, moving D to 1 rotates B C D into D B C, giving A D B C. Moving A to 2
    // takes the other branch and gives B C A D. The others keep their order.
    std::rotate(to, from, from + 1);
  } else {
    std::rotate(from, from + 1, to + 1);
  }
}

void Object::Attach(Component& component) {
  component._object = this;
  // A component that joins a destroyed object is ended at once, and the two calls below then do
  // nothing, since both check for that.
  if (_life.IsCancelled()) component.Remove();
  component.Create();
  component.RefreshRunning();
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(_name + " has no " + TypeName(type) + ".");
}

bool Object::Visit(Search search, const std::function<bool(Component&)>& visitor) const {
  // An object's own components come before those of its children, and the first visitor to return
  // true ends the whole search. The starting object is visited even if it is inactive; only
  // children are filtered.
  if (std::ranges::any_of(_components, [&](const auto& component) { return visitor(*component); }))
    return true;
  return std::ranges::any_of(_children, [&](const auto& child) {
    return (search == Search::All || child->_activeSelf) && child->Visit(search, visitor);
  });
}

void Object::SetLocalPosition(Vec2 position) {
  if (std::exchange(_position, position) != position) MarkMoved();
}

void Object::SetLocalRotation(float degrees) {
  if (std::exchange(_rotation, degrees) != degrees) MarkMoved();
}

void Object::SetLocalScale(Vec2 scale) {
  if (std::exchange(_scale, scale) != scale) MarkMoved();
}

void Object::SetPosition(Vec2 position) {
  SetLocalPosition(_parent ? _parent->ToWorld().InversePoint(position) : position);
}

const Affine& Object::ToWorld() const {
  if (_moved) {
    const Affine local = Affine::Of(_position, _rotation, _scale);
    // Reading the parent clears its mark as well, so an object that is up to date has no outdated
    // one above it. MarkMoved relies on this when it stops at a marked object.
    _toWorld = _parent ? _parent->ToWorld() * local : local;
    _moved = false;
  }
  return _toWorld;
}

// Whatever lies below a marked object is marked too, so a second move costs nothing.
void Object::MarkMoved() {
  if (_moved) return;
  _moved = true;
  for (const auto& component : _components) component->OnMoved();
  for (const auto& child : _children) child->MarkMoved();
}

void Object::SetActive(bool active) {
  _activeSelf = active;
  RefreshActive();
}

// The whole tree changes first and the hooks follow, so that each hook finds its relatives ready.
void Object::RefreshActive() {
  auto& affected = PerRun<World>()._affected;
  // The list is shared and used as a stack: a hook that changes activity adds its own entries past
  // `end` and removes them before it returns. Entries are read by index, since such growth may
  // move the list's memory.
  const std::size_t begin = affected.size();
  SpreadActive(affected);
  const std::size_t end = affected.size();
  // Only a tree that has come into the scene can have components to create, so one that leaves it, which may
  // be a whole board that a frame takes away, is spared that walk.
  if (_activeInScene) {
    // All are created before the first is enabled, so OnEnable can count on OnCreate having run in
    // the rest of the tree that woke with it.
    for (std::size_t i = begin; i < end; ++i) affected[i]->Create();
  }
  for (std::size_t i = begin; i < end; ++i) affected[i]->RefreshRunning();
  affected.resize(begin);
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  const bool active = _activeSelf && !_dormant && _parent && _parent->_activeInScene;
  // If this object's state does not change, nothing below it can change either, so the walk ends
  // here.
  if (_activeInScene == active) return;
  _activeInScene = active;
  for (Component* component : _components) affected.push_back(component);
  for (const auto& child : _children) child->SpreadActive(affected);
}

void Object::Destroy() {
  if (_doomed) return;
  _doomed = true;
  PerRun<World>()._doomed.emplace_back(this);
}

void Object::Dismiss() {
  // Runs the OnDisable hooks within this call, whereas Destroy alone leaves the object active
  // while it waits in the queue.
  SetActive(false);
  Destroy();
}

void Object::KeepAcrossScenes() { SetParent(PerRun<World>().Kept()); }

// The components stay in memory with their object, since a task of theirs may still be running.
void Object::Release() {
  _doomed = true;
  // Without a parent and with its life cancelled, the object refuses SetParent and AddChild, so
  // the hooks that run below cannot move it or give it children during the walk.
  _parent = nullptr;
  _life.Cancel();
  for (const auto& component : _components) component->Remove();
  for (const auto& child : _children) child->Release();
  _children.clear();
}
