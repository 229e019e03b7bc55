/*
 * Runs the backend's dependency check once, under a time limit, and raises onInit when the status
 * allows use.
 */
#include "ads_analytics/backend/FirebaseManager.h"

#include "engine/core/PerRun.h"
#include "engine/core/Recover.h"

namespace Game::SDK {
namespace {

using Platform::DependencyStatus;

struct Announcement {
  Signal<> onInit;
};

}  // namespace

Signal<>& FirebaseManager::onInit() { return PerRun<Announcement>().onInit; }

Task<> FirebaseManager::Init() {
  // The flag is set before the first wait, so a second call ends at once, even while the check
  // runs. It marks that Init was called, not that the backend answered.
  if (std::exchange(isReady, true)) co_return;
  const FailureReport report{.level = Log::Level::Error, .context = "The backend could not be checked: "};
  if (!co_await EndsWithin(Recover(CheckDependencies(), report), CHECK_PATIENCE)) {
    Log::Warning("The game goes on without an answer from the backend.");
  }
}

Task<> FirebaseManager::CheckDependencies() {
  _dependencyStatus = co_await PerRun<Platform::Backend>().CheckAndFixDependencies();
  const bool isUsable = _dependencyStatus == DependencyStatus::Available ||
                        _dependencyStatus == DependencyStatus::UnavailableOther;
  // Any other status leaves onInit silent.
  if (isUsable) onInit().Emit();
}

}  // namespace Game::SDK
