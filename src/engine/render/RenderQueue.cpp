#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

void RenderQueue::Add(Renderer& renderer) {
  // A run that never draws must not pile up holes.
  if (_holes > _entries.size() / 2) Settle();
  renderer._slot = static_cast<int>(_entries.size());
  _entries.push_back({renderer._layer, renderer._order, renderer._serial, &renderer});
}

void RenderQueue::Remove(Renderer& renderer) {
  _entries[std::exchange(renderer._slot, Renderer::NOT_QUEUED)].renderer = nullptr;
  ++_holes;
}

void RenderQueue::Draw(Batcher& batcher) {
  if (_sortedCount < _entries.size()) Settle();
  for (const Entry& entry : _entries) {
    if (entry.renderer) Log::Guarded([&] { entry.renderer->Draw(batcher); });
  }
}

void RenderQueue::Settle() {
  const auto newcomers = _entries.begin() + static_cast<std::ptrdiff_t>(_sortedCount);
  std::sort(newcomers, _entries.end());
  _merged.clear();
  std::merge(_entries.begin(), newcomers, newcomers, _entries.end(), std::back_inserter(_merged));
  std::erase_if(_merged, [](const Entry& entry) { return !entry.renderer; });
  _entries.swap(_merged);
  for (int slot = 0; const Entry& entry : _entries) entry.renderer->_slot = slot++;
  _sortedCount = _entries.size();
  _holes = 0;
}
