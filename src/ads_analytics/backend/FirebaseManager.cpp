#include "ads_analytics/backend/FirebaseManager.h"

#include "engine/core/PerRun.h"

namespace Game::SDK {
namespace {

using Platform::DependencyStatus;

struct Announcement {
  Signal<> onInit;
};

}  // namespace

Signal<>& FirebaseManager::onInit() { return PerRun<Announcement>().onInit; }

Task<> FirebaseManager::Init() {
  if (std::exchange(isReady, true)) co_return;
  if (!co_await EndsWithin(CheckDependencies(), CHECK_PATIENCE)) {
    Log::Warning("The game goes on without an answer from the backend.");
  }
}

Task<> FirebaseManager::CheckDependencies() try {
  _dependencyStatus = co_await PerRun<Platform::Backend>().CheckAndFixDependencies();
  const bool isUsable = _dependencyStatus == DependencyStatus::Available ||
                        _dependencyStatus == DependencyStatus::UnavailableOther;
  if (isUsable) onInit().Emit();
} catch (const std::exception& failure) {
  Log::Error("The backend could not be checked: {}", failure.what());
}

}  // namespace Game::SDK
