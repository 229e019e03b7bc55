/*
 * Routes each request for a kind of advertisement to the placement held for that kind, and answers
 * false or does nothing when there is none. Subclasses fill the map through Register.
 * InitializePlacements subscribes and preloads only what is in the map when it runs, so it has to
 * come after the placements are created. The rules are held twice, here for the choice of what to
 * preload and in each placement for its own checks, and SetAdConfig updates both.
 */
#include "ads_analytics/advertisement/AdNetwork.h"

#include <boost/core/demangle.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "services/progress/ProgressManager.h"

namespace Game::Modules::Advertisement {

// Only stores the callbacks and logs. An override has to call this before it starts its service,
// because the answer is reported through the stored onInit, possibly before the override returns.
void AdNetwork::Initialize(const SDK::Config& /*config*/, Callback onInit, Callback onInitFailed) {
  this->onInit = std::move(onInit);
  this->onInitFailed = std::move(onInitFailed);
  Log::Info("{0} INITIALIZE {1}", boost::core::demangle(typeid(*this).name()), ClassName());
}

void AdNetwork::InitializePlacements() {
  // A bare "True" or "False": whether the rules are missing.
  Log::Info("{}", Strings::FromBool(!adConfig));
  for (const auto& [type, placement] : placements) {
    const bool canPreload = adConfig && adConfig->CanPreloadAd(type);
    Log::Info("{0} InitializePlacements {1} {2}", ClassName(), EnumName(type), Strings::FromBool(canPreload));
    // Events are subscribed even for a kind that is not preloaded, since a later Load needs the
    // handlers too. They come before the preload so that its answer finds them in place.
    placement->LoadEvent();
    if (canPreload) DelayPreload(*placement).Forget();
  }
  // Means that the placements are subscribed, not that anything has loaded: a preload may still be
  // waiting out its delay.
  isInitialized = true;
}

Task<> AdNetwork::DelayPreload(Handle<AdPlacement> adPlacement) {
  // SetAdConfig can replace the object behind this reference during the wait, so the rules must
  // not be read after it. New rules do not change a delay that is already running.
  const AdConfig& rules = adPlacement->GetAdConfig();
  const std::string kind = EnumName(adPlacement->Type());
  Log::Info("{0} DelayPreload {1} in {2}s and {3} time: {4}", ClassName(), kind, rules.preloadAd_FirstDelay,
            rules.preloadAdLevelStart, Time::Now());
  // With preloadAdLevelStart at 5, a player on level 4 waits preloadAd_FirstDelay, and one on
  // level 5 waits preloadAdDelay.
  const bool isNewPlayer =
      Progress::ProgressManager::Instance().GetCurrentMainLevel() < rules.preloadAdLevelStart;
  co_await Delay(Seconds(isNewPlayer ? rules.preloadAd_FirstDelay : rules.preloadAdDelay),
                 adPlacement->WhileAlive());
  Log::Info("{0} DelayPreload {1} LOAD {2}", ClassName(), kind, Time::Now());
  adPlacement->Load({});
}

// False covers both a kind without a placement and a show that failed; the caller cannot tell them
// apart.
Task<bool> AdNetwork::Show(PlacementType type, AdLabel placement, AdLabel source) {
  AdPlacement* found = Find(type);
  if (!found) co_return false;
  co_return co_await found->Show(std::move(placement), std::move(source));
}

void AdNetwork::BlockAD(PlacementType type, Seconds span) {
  if (AdPlacement* found = Find(type)) found->BlockAd(span);
}

bool AdNetwork::IsAdReady(PlacementType type, const AdLabel& placement) const {
  const AdPlacement* found = Find(type);
  return found && found->IsLoaded(placement);
}

bool AdNetwork::IsAdShowing(PlacementType type) const {
  const AdPlacement* found = Find(type);
  return found && found->IsShowing();
}

bool AdNetwork::CanShowAd(PlacementType type, const AdLabel& source) const {
  const AdPlacement* found = Find(type);
  return found && found->CanShowAd(source);
}

void AdNetwork::Load(PlacementType type, const AdLabel& placement) {
  if (AdPlacement* found = Find(type)) found->Load(placement);
}

void AdNetwork::Hide(PlacementType type) {
  if (AdPlacement* found = Find(type)) found->Hide();
}

void AdNetwork::Destroy(PlacementType type) {
  if (AdPlacement* found = Find(type)) found->Destroy();
}

void AdNetwork::RemovePlacement(PlacementType type) {
  // Taking the node out first means that Find no longer returns this kind while the two calls
  // below run. The node still owns the placement, which is freed on return. A repeated removal
  // finds nothing and stops here.
  const auto removed = placements.extract(type);
  if (!removed) return;
  removed.mapped()->Destroy();
  removed.mapped()->OnRemoved();
}

// Null leaves this network without rules, so nothing is preloaded, while each placement falls back
// to default ones. A placement registered later keeps the rules it was constructed with.
void AdNetwork::SetAdConfig(const SharedAdConfig& config) {
  adConfig = config;
  for (const auto& [type, placement] : placements) placement->SetAdConfig(config);
}

std::string AdNetwork::ClassName() const { return TypeName(typeid(*this)); }

void AdNetwork::Register(std::unique_ptr<AdPlacement> placement) {
  const PlacementType type = placement->Type();
  // A second placement of the same kind replaces the first and frees it, without Destroy or
  // OnRemoved being called on it.
  placements[type] = std::move(placement);
}

// The map keeps ownership: the pointer is good only until the kind is removed or registered again.
AdPlacement* AdNetwork::Find(PlacementType type) const {
  const auto found = placements.find(type);
  return found == placements.end() ? nullptr : found->second.get();
}

}  // namespace Game::Modules::Advertisement
