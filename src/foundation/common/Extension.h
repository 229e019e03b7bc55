#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/Random.h"

namespace DUZ::Common::Extension {

// Throws for an empty list.
template <class T>
T Random(const std::vector<T>& array) {
  return array.at(::Random::Range(0, static_cast<int>(array.size())));
}

// An empty array gives T's default.
template <class T, std::size_t Extent>
std::remove_const_t<T> Random(std::span<T, Extent> array) {
  if (array.empty()) return {};
  return array[::Random::Range(0, static_cast<int>(array.size()))];
}

// Moves the elements, in random order, into a new list.
template <class T>
std::vector<T> Shuffle(std::vector<T>& array) {
  std::vector<T> shuffled;
  while (!array.empty()) {
    shuffled.push_back(Random(array));
    array.erase(std::ranges::find(array, shuffled.back()));
  }
  return shuffled;
}

}  // namespace DUZ::Common::Extension
