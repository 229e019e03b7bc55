/*
 * Evaluates a keyed curve by finding the two keys around a time and blending their values and
 * slopes.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

Curve Curve::Linear(float from, float to, float duration) {
  const float slope = (to - from) / duration;
  return {{0, from, slope}, {duration, to, slope}};
}

float Curve::LargestKey() const { return _keys.empty() ? 0 : std::ranges::max(_keys, {}, &Key::value).value; }

float Curve::operator()(float time) const {
  if (_keys.empty()) return 0;
  // This is the first key later than `time`. A time exactly on a key makes that key `last`, so the
  // span below is above zero.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == _keys.end()) return last.value;

  // A cubic Hermite segment.
  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  const float rest = 1 - t;
  return last.value + (next->value - last.value) * t * t * (3 - 2 * t) +
         span * t * rest * (last.slope * rest - next->slope * t);
}
