#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

class Batcher;
class Renderer;

// The running renderers in drawing order. Joining and leaving take constant time; the next drawing sorts only
// the newcomers and merges them in.
class RenderQueue {
 public:
  std::uint32_t NextSerial() { return _serials++; }
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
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
  };

  void Settle();

  std::vector<Entry> _entries;
  std::vector<Entry> _merged;
  std::size_t _sortedCount = 0;
  std::size_t _holes = 0;
  std::uint32_t _serials = 0;
};
