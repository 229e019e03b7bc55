#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Batcher.h"

class Renderer;

// The running renderers in drawing order. Joining and leaving take constant time; the next drawing sorts only
// the newcomers and merges them in.
//
// A frame goes on from the last one's world where it can: while no renderer joins and the view stays, only
// those that have changed since, that have left, or that cannot tell when they change, draw again, each in
// the place that it had. One that no longer fits its place has the whole world drawn anew.
class RenderQueue {
 public:
  std::uint32_t NextSerial() { return _serials++; }
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void Draw(Batcher& batcher);

 private:
  // Renderers say through these that they will look different in the next frame, or from a time on.
  friend class Renderer;
  void MarkChanged(int slot);
  void MarkChangedAt(int slot, double time);

  struct Entry {
    bool operator<(const Entry& other) const {
      return std::tie(layer, order, serial) < std::tie(other.layer, other.order, other.serial);
    }

    int layer = 0;
    int order = 0;
    std::uint32_t serial = 0;
    // Null once it has left.
    Renderer* renderer = nullptr;
    // Where it drew in the kept world.
    Batcher::Span span;
    bool changed = false;
    double changesAt = Time::NEVER;
  };

  // An entry's place in the drawing order in two words, which sort far faster than the entries themselves.
  struct Key {
    bool operator<(const Key& other) const {
      return std::tie(layerAndOrder, serial) < std::tie(other.layerAndOrder, other.serial);
    }

    std::int64_t layerAndOrder = 0;
    std::uint32_t serial = 0;
    std::uint32_t slot = 0;
  };

  void Settle();
  void SortNewcomers();
  void DropKept();
  void Redraw(Batcher& batcher);
  bool DrawOver(Batcher& batcher);
  void MarkDueChanged();

  std::vector<Entry> _entries;
  std::vector<Entry> _merged;
  std::vector<Entry> _newcomers;
  std::vector<Key> _keys;
  std::size_t _sortedCount = 0;
  std::size_t _holes = 0;
  std::uint32_t _serials = 0;

  // The world as the last frame drew it. It has no batcher when there is none to go on from: renderers have
  // joined or moved in the order since, or the atlas has been cleared.
  Batcher::Kept _kept;
  // It holds regions of the atlas of this generation.
  int _atlasGeneration = 0;
  // The slots to draw over, those with a time to change at, and those that draw in every frame.
  std::vector<int> _changed;
  std::vector<int> _timed;
  std::vector<int> _everyFrame;
};
