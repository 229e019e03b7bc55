/*
 * Starts the services in list order, each getting its own time-out, and reports the share that is
 * done.
 */
#include "foundation/startup/ServiceManager.h"

#include "engine/core/Recover.h"

namespace DUZ::Services {
namespace {

// Holds the service by shared pointer, so that it survives while it runs on past its time-out.
Task<> InitializeGuarded(std::shared_ptr<Service> service) { co_await Recover(service->Initialize(), {}); }

}  // namespace

Task<> ServiceManager::InitializeAllSequentialAsync(ProgressReceiver overallProgress, CancellationToken ct) {
  const auto services = _services;
  float accumulated = 0;
  for (const std::shared_ptr<Service>& service : services) {
    ct.ThrowIfCancelled();
    co_await EndsWithin(InitializeGuarded(service), Seconds(service->timeOutSec), Clock::Game, ct);
    accumulated += 1.0f / static_cast<float>(services.size());
    if (overallProgress) overallProgress(Clamp01(accumulated));
  }
  // Gives an exact 1 despite rounding in the sum, and also when there are no services.
  if (overallProgress) overallProgress(1);
}

}  // namespace DUZ::Services
