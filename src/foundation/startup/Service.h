#pragma once

#include <memory>

#include "engine/core/Task.h"

namespace DUZ::Services {

// Something that the ServiceManager starts behind the loading screen.
class Service : public std::enable_shared_from_this<Service> {
 public:
  virtual ~Service() = default;

  virtual Task<> Initialize() = 0;
  virtual void OnInitialize() = 0;

  // How long, in game time, the start-up waits for it.
  float timeOutSec = 1;
};

// Takes three seconds to do nothing, for trying a loading screen out.
class DummyService : public Service {
 public:
  Task<> Initialize() override;
  void OnInitialize() override;
};

}  // namespace DUZ::Services
