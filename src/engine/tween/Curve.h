#pragma once

#include <initializer_list>
#include <vector>

// A smooth function of time through its keys. Beyond the first and the last it keeps their values.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    // Change of value per unit of time as the curve passes the key.
    float slope = 0;
  };

  Curve() = default;
  // In order of time.
  Curve(std::initializer_list<Key> keys) : _keys(keys) {}
  static Curve Linear(float from, float to, float duration = 1);

  // A curve without keys is 0 everywhere.
  float operator()(float time) const;
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }
  // The largest value of a key. Between keys with no slope, which is how most curves come, the curve keeps
  // within their values.
  float LargestKey() const;

 private:
  std::vector<Key> _keys;
};
