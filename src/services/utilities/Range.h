#pragma once

#include "engine/core/Random.h"

namespace Game::Modules::Utilities {

// An interval to draw from. Both ends belong to it.
struct Range {
  float Random() const { return ::Random::InclusiveRange(start, end); }
  // The ends are first cut to whole numbers.
  int RandomInt() const { return ::Random::Range(static_cast<int>(start), static_cast<int>(end) + 1); }

  float start = 0;
  float end = 0;
};

}  // namespace Game::Modules::Utilities
