#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

// Arithmetic of vectors and slots, and picks from lists. The motions are in ScriptMotions.h.
namespace Game::Modules::Utilities::ScriptExtension {

constexpr const char* ZERO = "0";

// Degrees, counter-clockwise.
Vec2 Rotate(Vec2 vector, float angle);
// Turns x and y alone, and leaves the result flat: its z is 0 whatever the vector's was.
inline Vec3 Rotate(Vec3 vector, float angle) { return Vec3(Rotate(Vec2(vector), angle), 0); }
inline float FastDistance(Vec2 vector) { return glm::length(vector); }
inline float FastDistance(Vec3 vector) { return glm::length(vector); }
inline bool IsClose(float value, float compare) { return std::abs(value - compare) < 0.01f; }

// Pads with zeros to `totalFigure` digits. A number below 1 counts as having none.
std::string ConvertToLevelFormat(int number, int totalFigure);

enum class SlotAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// The active slots fill a centred row of `totalSlot` places from its left, sit in its middle, or end at its
// right.
float GetSlotPositionX(float centerPosX, int totalSlot, int totalActiveSlot, int columnIndex, float slotWidth,
                       float spaceX, SlotAlignment alignment);
// Row 0 is on top.
float GetSlotPositionY(float centerPosY, int totalSlot, int rowIndex, float slotHeight, float space);

// An empty list gives a default element.
template <class List>
typename List::value_type Random(const List& list) {
  if (list.empty()) return {};
  return list[::Random::Range(0, static_cast<int>(list.size()))];
}

template <class T>
bool Contains(const std::vector<T>& array, const T& value) {
  return std::ranges::find(array, value) != array.end();
}

// Puts a default element in the place of each match, so the length stays.
template <class T>
void Removes(std::vector<T>& array, T value) {
  std::ranges::replace(array, value, T{});
}

template <class T>
void Swap(std::vector<T>& list, int i, int j) {
  std::swap(list.at(i), list.at(j));
}

template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) Swap(list, i, ::Random::Range(0, count));
}

// The first of equals wins. An empty list throws.
template <class T, class Selector, class Order = std::less<>>
const T& MinBy(const std::vector<T>& list, Selector selector, Order order = {}) {
  if (list.empty()) throw std::invalid_argument("List is empty");
  return *std::ranges::min_element(list, order, selector);
}

template <class T, class Selector>
const T& MaxBy(const std::vector<T>& list, Selector selector) {
  return MinBy(list, selector, std::greater<>());
}

}  // namespace Game::Modules::Utilities::ScriptExtension
