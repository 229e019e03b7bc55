#pragma once

namespace Platform {

// Ties the install to what its advertisement cost, by the referrer that the store recorded.
class CostAttribution {
 public:
  virtual ~CostAttribution() = default;

  // Only the first call of a run counts.
  virtual void StartTracking() = 0;
};

}  // namespace Platform
