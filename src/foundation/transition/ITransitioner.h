#pragma once

#include "engine/core/Task.h"

namespace DUZ::Transitioner {

// An overlay that comes in to cover the screen and goes out to reveal it.
class ITransitioner {
 public:
  virtual ~ITransitioner() = default;

  virtual void Init() = 0;
  virtual Task<> In(Seconds fadeInDuration) = 0;
  virtual Task<> Out(Seconds fadeOutDuration) = 0;
};

}  // namespace DUZ::Transitioner
