#include "data/conditions/Condition.h"

#include <algorithm>

namespace Game {

bool ConditionGroup::IsValid(const std::any& handler) const {
  const auto matches = [&](const auto& condition) { return condition->IsValid(handler) == result; };
  return any ? std::ranges::any_of(conditions, matches) : std::ranges::all_of(conditions, matches);
}

}  // namespace Game
