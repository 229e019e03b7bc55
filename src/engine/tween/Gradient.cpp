/*
 * Finds the stops on either side of a position by binary search, which needs them in order, and
 * blends their colours.
 */
#include "engine/tween/Gradient.h"

#include <algorithm>

Color Gradient::operator()(float position) const {
  if (_stops.empty()) return Color::WHITE;
  const auto next = std::ranges::upper_bound(_stops, position, {}, &Stop::position);
  if (next == _stops.begin()) return next->color;
  const Stop& last = *std::prev(next);
  if (next == _stops.end()) return last.color;
  return Lerp(last.color, next->color, InverseLerp(last.position, next->position, position));
}
