#pragma once

#include <map>
#include <string>

#include "engine/core/Task.h"

namespace Platform {

// Values that can change without a release. Fetched values count only once they are activated, and the active
// ones are there again at the next launch. The tasks fail with ServiceError.
class RemoteConfig {
 public:
  using Values = std::map<std::string, std::string>;

  struct Options {
    Seconds fetchTimeout = 60s;
    Seconds minimumFetchInterval = 12h;
  };

  virtual ~RemoteConfig() = default;

  virtual Task<> SetOptions(Options options) = 0;
  // Does nothing while the run's last fetch is younger than the expiration or the minimum interval.
  virtual Task<> Fetch(Seconds cacheExpiration) = 0;
  // False when nothing has been fetched since the last activation.
  virtual Task<bool> Activate() = 0;

  virtual const Values& AllValues() const = 0;
  // Empty when there is none.
  std::string GetValue(const std::string& key) const {
    const auto found = AllValues().find(key);
    return found == AllValues().end() ? "" : found->second;
  }
};

}  // namespace Platform
