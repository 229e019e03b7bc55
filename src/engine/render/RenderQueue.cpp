#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

void RenderQueue::Add(Renderer& renderer) {
  // A run that never draws must not pile up holes.
  if (_holes > _entries.size() / 2) Settle();
  renderer._slot = static_cast<int>(_entries.size());
  _entries.push_back({renderer._layer, renderer._order, renderer._serial, &renderer});
  Forget();
}

void RenderQueue::Remove(Renderer& renderer) {
  const int slot = std::exchange(renderer._slot, Renderer::NOT_QUEUED);
  _entries[slot].renderer = nullptr;
  ++_holes;
  MarkChanged(slot);
}

void RenderQueue::MarkChanged(const Renderer& renderer) {
  if (renderer._slot != Renderer::NOT_QUEUED) MarkChanged(renderer._slot);
}

void RenderQueue::MarkChanged(int slot) {
  if (!std::exchange(_entries[slot].changed, true)) _changed.push_back(slot);
}

void RenderQueue::MarkChangedAt(const Renderer& renderer, double time) {
  if (renderer._slot == Renderer::NOT_QUEUED) return;
  if (std::exchange(_entries[renderer._slot].changesAt, time) == NEVER && time != NEVER)
    _timed.push_back(renderer._slot);
}

void RenderQueue::MarkDueChanged() {
  std::erase_if(_timed, [&, now = Time::Now()](int slot) {
    Entry& entry = _entries[slot];
    if (entry.changesAt > now) return entry.changesAt == NEVER;
    entry.changesAt = NEVER;
    MarkChanged(slot);
    return true;
  });
}

void RenderQueue::Draw(Batcher& batcher) {
  if (batcher.Resume(_kept)) {
    if (DrawOver(batcher)) return;
    batcher.Discard();
  }
  Redraw(batcher);
}

// Only the changed draw again. A renderer that has left leaves nothing in its place.
bool RenderQueue::DrawOver(Batcher& batcher) {
  MarkDueChanged();
  bool fits = true;
  const auto drawOver = [&](int slot) {
    Entry& entry = _entries[slot];
    entry.changed = false;
    fits = fits && batcher.Overwrite(entry.span, [&] {
      if (entry.renderer) Log::Guarded([&] { entry.renderer->Draw(batcher); });
    });
  };
  // A drawing may mark its renderer changed again, for the next frame.
  const auto count = static_cast<std::ptrdiff_t>(_changed.size());
  for (std::ptrdiff_t i = 0; i < count; ++i) drawOver(_changed[i]);
  std::ranges::for_each(_everyFrame, drawOver);
  _changed.erase(_changed.begin(), _changed.begin() + count);
  return fits;
}

void RenderQueue::Redraw(Batcher& batcher) {
  Forget();
  if (_sortedCount < _entries.size() || _holes > 0) Settle();
  _everyFrame.clear();
  for (int slot = 0; Entry & entry : _entries) {
    const Batcher::Span start = batcher.Here();
    Log::Guarded([&] { entry.renderer->Draw(batcher); });
    entry.span = batcher.Since(start, entry.renderer->MostSprites());
    if (!entry.renderer->TellsChanges()) _everyFrame.push_back(slot);
    ++slot;
  }
  batcher.Keep(_kept);
}

// The slots are about to change, or the view has, so the next frame draws the whole world.
void RenderQueue::Forget() {
  _kept.batcher = nullptr;
  for (const int slot : _changed) _entries[slot].changed = false;
  _changed.clear();
  for (const int slot : _timed) _entries[slot].changesAt = NEVER;
  _timed.clear();
}

void RenderQueue::Settle() {
  Forget();
  SortNewcomers();
  _merged.clear();
  _merged.reserve(_sortedCount + _newcomers.size());
  const auto newcomers = _entries.begin() + static_cast<std::ptrdiff_t>(_sortedCount);
  std::merge(_entries.begin(), newcomers, _newcomers.begin(), _newcomers.end(), std::back_inserter(_merged));
  std::erase_if(_merged, [](const Entry& entry) { return !entry.renderer; });
  _entries.swap(_merged);
  for (int slot = 0; const Entry& entry : _entries) entry.renderer->_slot = slot++;
  _sortedCount = _entries.size();
  _holes = 0;
}

// Into _newcomers, leaving out those that have left already.
void RenderQueue::SortNewcomers() {
  _keys.clear();
  for (std::size_t slot = _sortedCount; slot < _entries.size(); ++slot) {
    const Entry& entry = _entries[slot];
    if (!entry.renderer) continue;
    // The order's sign bit flipped puts it in the same order as a number without a sign.
    const auto order = static_cast<std::uint32_t>(entry.order) ^ 0x80000000u;
    _keys.push_back({(static_cast<std::int64_t>(entry.layer) << 32) | order, entry.serial,
                     static_cast<std::uint32_t>(slot)});
  }
  std::sort(_keys.begin(), _keys.end());
  _newcomers.clear();
  _newcomers.reserve(_keys.size());
  for (const Key& key : _keys) _newcomers.push_back(_entries[key.slot]);
}
