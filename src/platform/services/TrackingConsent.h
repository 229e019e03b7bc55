#pragma once

#include "engine/core/Task.h"

namespace Platform {

enum class TrackingStatus { NotRequired, Authorized, Denied };

// The system's question whether the player may be tracked, where it has one.
class TrackingConsent {
 public:
  virtual ~TrackingConsent() = default;

  virtual bool IsRequired() const = 0;
  // Fails with ServiceError.
  virtual Task<TrackingStatus> Request() = 0;
};

}  // namespace Platform
