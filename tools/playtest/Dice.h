#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace Playtest {

// Chance that is apart from the game's own, and the same with every standard library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : _generator(seed) {}

  int Below(int limit) { return static_cast<int>(_generator() % limit); }
  bool Percent(int chance) { return Below(100) < chance; }
  float Between(float least, float most) { return least + (most - least) * Below(10000) / 10000; }

  template <class List>
  auto OneOf(const List& list) {
    return std::begin(list)[Below(static_cast<int>(std::size(list)))];
  }

  template <class T>
  T OneOf(std::initializer_list<T> list) {
    return list.begin()[Below(static_cast<int>(list.size()))];
  }

 private:
  std::mt19937 _generator;
};

}  // namespace Playtest
