/*
 * Judges a group by comparing its conditions' answers with `result`.
 */
#include "data/conditions/Condition.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/json/Json.h"

namespace Game {

bool ConditionGroup::IsValid(const std::any& handler) const {
  const auto matches = [&](const auto& condition) {
    // Since the search stops early, an empty place throws only if it is reached.
    if (!condition) throw std::invalid_argument("A condition group has an empty place among its conditions.");
    return condition->IsValid(handler) == result;
  };
  // Without conditions, `any` gives false and the other case true.
  return any ? std::ranges::any_of(conditions, matches) : std::ranges::all_of(conditions, matches);
}

}  // namespace Game

template struct JsonRecord<Game::ConditionGroup>;
