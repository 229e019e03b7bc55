#pragma once

#include <boost/describe/class.hpp>

#include <any>
#include <memory>
#include <tuple>
#include <vector>

#include "foundation/json/JsonRecord.h"

namespace Game {

// A test, kept as data, by which a feature can gate itself. A kind of its own registers with
// `RegisterJsonType<Condition, TheKind>()` to be read from a text.
class Condition {
 public:
  virtual ~Condition() = default;

  // `handler` is whatever the caller wants judged.
  virtual bool IsValid(const std::any& /*handler*/) const { return true; }

  BOOST_DESCRIBE_CLASS(Condition, (), (), (), ())
};

// Holds when all of its conditions, or with `any` at least one, answer `result`. They are asked in order, and
// no further than needed. An empty place among them is a fault of the data, and throws.
struct ConditionGroup {
  bool IsValid(const std::any& handler) const;

  std::vector<std::shared_ptr<const Condition>> conditions;
  bool any = false;
  bool result = true;
};
BOOST_DESCRIBE_STRUCT(ConditionGroup, (), (conditions, any, result))

// A group that is itself a condition, so that groups nest.
class Group : public Condition, public ConditionGroup {
 public:
  bool IsValid(const std::any& handler) const override { return ConditionGroup::IsValid(handler); }

  BOOST_DESCRIBE_CLASS(Group, (Condition, ConditionGroup), (), (), ())
};

}  // namespace Game

// A text may nest a group wherever it names a condition.
template <>
struct JsonKinds<Game::Condition> {
  using Kinds = std::tuple<Game::Group>;
};
