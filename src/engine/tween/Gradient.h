#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"

// Colours blended along a line from 0 to 1.
class Gradient {
 public:
  struct Stop {
    float position = 0;
    Color color;
  };

  Gradient() = default;
  // In order of position.
  Gradient(std::initializer_list<Stop> stops) : _stops(stops) {}

  // A gradient without stops is white.
  Color operator()(float position) const;
  const std::vector<Stop>& Stops() const { return _stops; }

 private:
  std::vector<Stop> _stops;
};
