#pragma once

#include <string>

#include "engine/core/Task.h"

namespace Platform {

// The social network, which is told when the game is opened.
class Social {
 public:
  struct Options {
    std::string appId;
    std::string clientToken;
    std::string locale;
  };

  virtual ~Social() = default;

  // The task ends without failure either way: IsInitialized tells how it went.
  virtual Task<> Init(Options options) = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::string AppId() const = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace Platform
