#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "foundation/patterns/MonoSingleton.h"
#include "foundation/startup/ProgressReceiver.h"
#include "foundation/startup/Service.h"

namespace DUZ::Services {

// Starts its services one after the other, and finds them by type.
class ServiceManager : public DesignPattern::MonoSingleton<ServiceManager> {
 public:
  // A service that fails is logged, and one that runs past its time-out is left to run on. Neither stops it.
  Task<> InitializeAllSequentialAsync(ProgressReceiver overallProgress = {}, CancellationToken ct = {});

  // The first that is a T, or null.
  template <class T>
  T* GetService() {
    const auto cached = _serviceCache.find(typeid(T));
    if (cached != _serviceCache.end()) return dynamic_cast<T*>(cached->second.get());
    for (const std::shared_ptr<Service>& service : _services) {
      if (T* match = dynamic_cast<T*>(service.get())) {
        _serviceCache.emplace(typeid(T), service);
        return match;
      }
    }
    return nullptr;
  }

  // Filled by the template.
  std::vector<std::shared_ptr<Service>> _services;

 private:
  std::map<std::type_index, std::shared_ptr<Service>> _serviceCache;
};

}  // namespace DUZ::Services
