#pragma once

#include <any>
#include <memory>
#include <vector>

namespace Game {

// A test, kept as data, by which a feature can gate itself.
class Condition {
 public:
  virtual ~Condition() = default;

  // `handler` is whatever the caller wants judged.
  virtual bool IsValid(const std::any& /*handler*/) const { return true; }
};

// Holds when all of its conditions, or with `any` at least one, answer `result`. They are asked in order, and
// no further than needed.
struct ConditionGroup {
  bool IsValid(const std::any& handler) const;

  std::vector<std::shared_ptr<const Condition>> conditions;
  bool any = false;
  bool result = true;
};

// A group that is itself a condition, so that groups nest.
class Group : public Condition, public ConditionGroup {
 public:
  bool IsValid(const std::any& handler) const override { return ConditionGroup::IsValid(handler); }
};

}  // namespace Game
