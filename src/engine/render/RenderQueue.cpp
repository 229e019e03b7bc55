#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/render/Renderer.h"

void RenderQueue::Add(Renderer& renderer) {
  // A run that never draws must not pile up holes.
  if (_holes > _entries.size() / 2) Settle();
  renderer._slot = static_cast<int>(_entries.size());
  _entries.push_back({renderer._layer, renderer._order, renderer._serial, &renderer});
  DropKept();
}

void RenderQueue::Remove(Renderer& renderer) {
  const int slot = std::exchange(renderer._slot, Renderer::NOT_QUEUED);
  _entries[slot].renderer = nullptr;
  ++_holes;
  MarkChanged(slot);
}

void RenderQueue::MarkChanged(int slot) {
  if (!std::exchange(_entries[slot].changed, true)) _changed.push_back(slot);
}

void RenderQueue::MarkChangedAt(int slot, double time) {
  if (std::exchange(_entries[slot].changesAt, time) == Time::NEVER && time != Time::NEVER)
    _timed.push_back(slot);
}

void RenderQueue::MarkDueChanged() {
  std::erase_if(_timed, [&, now = Time::Now()](int slot) {
    Entry& entry = _entries[slot];
    if (entry.changesAt > now) return entry.changesAt == Time::NEVER;
    entry.changesAt = Time::NEVER;
    MarkChanged(slot);
    return true;
  });
}

void RenderQueue::Draw(Batcher& batcher) {
  if (_atlasGeneration != PerRun<Atlas>().Generation()) DropKept();
  if (batcher.Resume(_kept)) {
    if (DrawOver(batcher)) return;
    batcher.Discard();
  }
  Redraw(batcher);
}

// Only the changed draw again. A renderer that has left leaves nothing in its place.
bool RenderQueue::DrawOver(Batcher& batcher) {
  MarkDueChanged();
  const auto drawOver = [&](int slot) {
    Entry& entry = _entries[slot];
    entry.changed = false;
    return batcher.Overwrite(entry.span, [&] {
      if (entry.renderer) Log::Guarded([&] { entry.renderer->Draw(batcher); });
    });
  };
  // A drawing may mark its renderer changed again, for the next frame. One that does not fit ends it all: the
  // world is then drawn anew, which forgets the rest.
  const auto count = static_cast<std::ptrdiff_t>(_changed.size());
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    if (!drawOver(_changed[i])) return false;
  }
  _changed.erase(_changed.begin(), _changed.begin() + count);
  return std::ranges::all_of(_everyFrame, drawOver);
}

void RenderQueue::Redraw(Batcher& batcher) {
  DropKept();
  if (_sortedCount < _entries.size() || _holes > 0) Settle();
  _everyFrame.clear();
  for (int slot = 0; Entry & entry : _entries) {
    const Batcher::Span start = batcher.BeginSpan();
    Log::Guarded([&] { entry.renderer->Draw(batcher); });
    entry.span = batcher.EndSpan(start, entry.renderer->MostQuads());
    if (!entry.renderer->TellsChanges()) _everyFrame.push_back(slot);
    ++slot;
  }
  batcher.Keep(_kept);
  _atlasGeneration = PerRun<Atlas>().Generation();
}

// The next frame draws the whole world, so nothing is left to draw over. The times to change at stay.
void RenderQueue::DropKept() {
  _kept.batcher = nullptr;
  for (const int slot : _changed) _entries[slot].changed = false;
  _changed.clear();
}

void RenderQueue::Settle() {
  DropKept();
  SortNewcomers();
  _merged.clear();
  _merged.reserve(_sortedCount + _newcomers.size());
  const auto newcomers = _entries.begin() + static_cast<std::ptrdiff_t>(_sortedCount);
  std::merge(_entries.begin(), newcomers, _newcomers.begin(), _newcomers.end(), std::back_inserter(_merged));
  std::erase_if(_merged, [](const Entry& entry) { return !entry.renderer; });
  _entries.swap(_merged);
  _timed.clear();
  for (int slot = 0; const Entry& entry : _entries) {
    entry.renderer->_slot = slot;
    if (entry.changesAt != Time::NEVER) _timed.push_back(slot);
    ++slot;
  }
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
