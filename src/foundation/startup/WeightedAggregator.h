#pragma once

#include <vector>

#include "engine/core/Cancellation.h"
#include "foundation/startup/ProgressReceiver.h"

namespace DUZ::Initialize {

// Makes one progress out of several, by their weights.
class WeightedAggregator {
 public:
  explicit WeightedAggregator(ProgressReceiver sink) : _sink(std::move(sink)) {}
  WeightedAggregator(WeightedAggregator&&) = delete;

  // Its reports arrive on the next frame, in order, unless the aggregator has gone by then.
  ProgressReceiver CreateChild(float weight);
  float Value() const;

 private:
  void Receive(std::size_t child, float value);

  ProgressReceiver _sink;
  std::vector<float> _weights;
  std::vector<float> _values;
  CancellationSource _life;
};

}  // namespace DUZ::Initialize
