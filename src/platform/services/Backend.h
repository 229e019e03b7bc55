#pragma once

#include "engine/core/Task.h"

namespace Platform {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};

// What analytics, remote configuration, push messages, sign-in and the document store all rest on.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
};

}  // namespace Platform
