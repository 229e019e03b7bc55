#pragma once

#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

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
  // The renderer will look different in the next frame.
  void MarkChanged(const Renderer& renderer);
  // The renderer will look different from that time on, on the game's clock.
  void MarkChangedAt(const Renderer& renderer, double time);
  void Draw(Batcher& batcher);

 private:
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
    double changesAt = NEVER;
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

  static constexpr double NEVER = std::numeric_limits<double>::infinity();

  void Settle();
  void SortNewcomers();
  void Forget();
  void Redraw(Batcher& batcher);
  bool DrawOver(Batcher& batcher);
  void MarkChanged(int slot);
  void MarkDueChanged();

  std::vector<Entry> _entries;
  std::vector<Entry> _merged;
  std::vector<Entry> _newcomers;
  std::vector<Key> _keys;
  std::size_t _sortedCount = 0;
  std::size_t _holes = 0;
  std::uint32_t _serials = 0;

  // The world as the last frame drew it. It has no batcher while the entries have joined or moved since.
  Batcher::Kept _kept;
  // The slots to draw over, those with a time to change at, and those that draw in every frame.
  std::vector<int> _changed;
  std::vector<int> _timed;
  std::vector<int> _everyFrame;
};
