#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Log.h"

World::World() : _root(std::make_shared<Object>("World")) {
  _root->_activeInScene = true;
  _kept = &_root->AddChild("Kept");
}

void World::RunStarts() {
  // What these starts create waits for the next frame.
  const std::size_t count = _toStart.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Component* component = _toStart[i].Get()) component->RunStart();
  }
  _toStart.erase(_toStart.begin(), _toStart.begin() + static_cast<std::ptrdiff_t>(count));
}

void World::RunUpdates() {
  for (std::size_t i = 0, count = _updates.size(); i < count; ++i) {
    if (Component* component = _updates[i]) Log::Guarded([component] { component->Update(); });
  }
  CompactUpdates();
}

void World::NotifyPause(bool paused) {
  for (Component* component : _root->FindAllInChildren<Component>()) {
    if (component->IsRunning()) Log::Guarded([&] { component->OnPause(paused); });
  }
}

void World::DestroyDoomed() {
  // A hook may doom more objects.
  while (!_doomed.empty()) {
    const auto doomed = std::exchange(_doomed, {});
    for (const auto& object : doomed) {
      if (object) ShutDown(*object);
    }
    Release(doomed);
  }
}

void World::DestroyScenes() {
  for (int i = 0; i < _root->ChildCount(); ++i) {
    if (&_root->Child(i) != _kept) _root->Child(i).Destroy();
  }
}

void World::DestroyEverything() {
  // Scenes go before the managers that they use, and hooks may bring a manager back.
  for (int round = 0; round < MAX_TEARDOWN_ROUNDS && (_root->ChildCount() > 1 || _kept->ChildCount() > 0);
       ++round) {
    DestroyScenes();
    for (int i = _kept->ChildCount() - 1; i >= 0; --i) _kept->Child(i).Destroy();
    DestroyDoomed();
  }
}

void World::ShutDown(Object& object) {
  object._dormant = true;
  object.RefreshActive();

  const std::size_t begin = _affected.size();
  AddComponents(object, _affected);
  for (std::size_t i = begin, end = _affected.size(); i < end; ++i) _affected[i]->ShutDown();
  _affected.resize(begin);
}

// A board takes thousands of objects away at once, so this walks them without a visitor for each component.
void World::AddComponents(const Object& object, std::vector<Component*>& components) {
  for (Component* component : object._components) components.push_back(component);
  for (const auto& child : object._children) AddComponents(*child, components);
}

// Each parent's children are swept once, however many of them go.
void World::Release(const std::vector<Handle<Object>>& objects) {
  std::vector<std::shared_ptr<Object>> parents;
  parents.reserve(objects.size());
  for (const auto& object : objects) {
    if (!object) continue;
    parents.push_back(object->_parent->shared_from_this());
    object->Release();
  }
  std::ranges::sort(parents);
  parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
  for (const auto& parent : parents) {
    std::erase_if(parent->_children, [](const auto& child) { return child->_life.IsCancelled(); });
  }
}

void World::List(Component& component) {
  component._updateSlot = static_cast<int>(_updates.size());
  _updates.push_back(&component);
}

// Leaves a hole, because the list may be in the middle of being walked.
void World::Unlist(Component& component) {
  _updates[std::exchange(component._updateSlot, Component::NOT_LISTED)] = nullptr;
}

void World::CompactUpdates() {
  if (std::erase(_updates, nullptr) == 0) return;
  for (std::size_t i = 0; i < _updates.size(); ++i) _updates[i]->_updateSlot = static_cast<int>(i);
}
