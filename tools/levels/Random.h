#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace LevelMaker {

// SplitMix64. The standard distributions and shuffles differ between libraries, and a seed must give the
// same level everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  int Below(int limit) { return static_cast<int>(Next() % limit); }
  int Between(int least, int most) { return least + Below(most - least + 1); }
  auto Pick(const auto& items) { return items[Below(std::ssize(items))]; }

  void Shuffle(auto& items) {
    for (int last = std::ssize(items) - 1; last > 0; --last) std::swap(items[last], items[Below(last + 1)]);
  }

 private:
  std::uint64_t Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  std::uint64_t _state;
};

}  // namespace LevelMaker
