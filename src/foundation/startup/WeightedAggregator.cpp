/*
 * Stores the latest value of each child and passes their weighted mean to the sink after every
 * report.
 */
#include "foundation/startup/WeightedAggregator.h"

#include <numeric>

#include "engine/core/Math.h"
#include "engine/core/Timers.h"

namespace DUZ::Initialize {

ProgressReceiver WeightedAggregator::CreateChild(float weight) {
  _weights.push_back(std::max(weight, 0.0f));
  _values.push_back(0);
  // The index ties a receiver to its slot. The token drops calls still waiting when the aggregator
  // is destroyed, as they hold a pointer to it.
  return [this, child = _values.size() - 1, life = _life.Token()](float value) {
    CallAfter(0s, life, [this, child, value] { Receive(child, value); }, Clock::Real);
  };
}

float WeightedAggregator::Value() const {
  const float total = std::accumulate(_weights.begin(), _weights.end(), 0.0f);
  // Weights 0.7 and 0.3 with values 1 and 0.5 give 0.85.
  return total > 0 ? std::inner_product(_values.begin(), _values.end(), _weights.begin(), 0.0f) / total : 0;
}

void WeightedAggregator::Receive(std::size_t child, float value) {
  _values[child] = Clamp01(value);
  _sink(Value());
}

}  // namespace DUZ::Initialize
