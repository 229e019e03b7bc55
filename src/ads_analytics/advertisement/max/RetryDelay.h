#pragma once

#include <algorithm>

#include "engine/core/Time.h"

namespace Game::Modules::Advertisement {

// The wait before another try at loading: 1 s, doubling with each attempt up to 64 s.
constexpr Seconds RetryDelay(int attempt) { return Seconds(1 << std::min(6, attempt)); }

}  // namespace Game::Modules::Advertisement
