/*
 * Starts the configured advertisement networks and passes each request on to them, so that callers
 * deal with one object. A show runs from ShowAd through Present to ShowOnNetworks, and ends in
 * OnShown or OnShowFailed, which clear the busy flag, set the blocks and emit the outcome. The
 * rules in adConfig are shared with the networks and can be replaced at any time, even during a
 * show. Returns from a pause and low memory warnings come in from outside and use the same calls.
 */
#include "ads_analytics/advertisement/AdManager.h"

#include <algorithm>
#include <stdexcept>

#include "ads_analytics/advertisement/AdBreakPanel.h"
#include "ads_analytics/advertisement/AdNetworkFactory.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/Recover.h"
#include "engine/core/Strings.h"
#include "platform/device/Device.h"
#include "services/transition/WaitingPanel.h"

namespace Game::Modules::Advertisement {
namespace {

using enum PlacementType;
using Transition::WaitingPanel;

// ActiveRemoveAd and OnLowMemory go through this list, so neither touches interstitials or
// rewarded advertisements.
constexpr std::array UNASKED_KINDS{Banner, OpenAd, NativeAd};
// Each wait lasts a second, so RestoreBanner gives a banner six seconds to load.
constexpr int MAX_BANNER_WAITS = 6;

// Lists the kinds in a set of flags, such as "Banner, OpenAd". A value that overlaps no kind gets
// its own name.
std::string FlagNames(PlacementType flags) {
  std::string names;
  for (const PlacementType type : PLACEMENT_TYPES) {
    if (Overlap(type, flags)) names += (names.empty() ? "" : ", ") + EnumName(type);
  }
  return names.empty() ? EnumName(flags) : names;
}

Task<> OpenWaitingScreen() { co_await WaitingPanel::ShowAsync(/*backGroundAlpha=*/1, 5s); }

}  // namespace

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

// Rules from the remote configuration win over those in the catalogue. Without network data it
// throws, before any network is touched.
void AdManager::Init(const SDK::Config& config, SharedAdConfig remoteAdConfig) {
  _adNetworkData = Catalogue::Find<AdNetworkData>(RESOURCE_PATH);
  adConfig = remoteAdConfig ? std::move(remoteAdConfig) : Catalogue::Find<AdConfig>(ADCONFIG_RESOURCE_PATH);
  if (!_adNetworkData) throw std::runtime_error("PLEASE SETUP AD NETWORKS FIRST");
  // All are listed before any starts, or one that is ready at once would pass for all of them.
  std::vector<ADNetworkConfig> rows;
  std::ranges::copy_if(_adNetworkData->adNetworkConfigs, std::back_inserter(rows), &ADNetworkConfig::active);
  _adNetworks.clear();
  for (const ADNetworkConfig& row : rows) _adNetworks.push_back(AdNetworkFactory::Get(row.type));
  // Row i belongs to network i, because both lists were filled in the same order.
  for (std::size_t i = 0; i < rows.size(); ++i) StartNetwork(*_adNetworks[i], rows[i], config);
}

void AdManager::StartNetwork(AdNetwork& network, const ADNetworkConfig& row, const SDK::Config& config) {
  Log::Info("{} Setting up network {} : {}", Name(), EnumName(row.type), FlagNames(row.placements));
  // The callback may run after Init has returned, when `rows` is gone, so the kinds and ids are
  // copied. The rules are read through `this` when it runs, so a set that has replaced the first
  // one by then is used.
  const auto onInit = [this, &network, kinds = row.placements, ids = config.ids] {
    network.SetAdConfig(adConfig);
    for (const PlacementType type : PLACEMENT_TYPES) {
      if (Overlap(type, kinds)) network.CreateAdPlacement(type, adConfig, ids);
    }
    // Comes after the loop, so that the placements it is to initialize exist.
    network.InitializePlacements();
    OnNetworkInitialized();
  };
  network.Initialize(config, onInit, [this, &network] { OnNetworkInitializeFailed(network); });
}

// Called as each network gets ready, but passes the loop only when all are. With two networks, the
// first call returns early and the second emits the signal.
void AdManager::OnNetworkInitialized() {
  for (const auto& network : _adNetworks) {
    Log::Info("{} ON NETWORK INTIALIZED {} {}", Name(), network->ClassName(),
              Strings::FromBool(network->IsInitialized()));
    if (!network->IsInitialized()) return;
  }
  onADInitialized.Emit();
  Platform::GetDevice().onLowMemory.Subscribe(_lowMemory.Renew(), this, &AdManager::OnLowMemory);
}

void AdManager::OnNetworkInitializeFailed(const AdNetwork& network) {
  Log::Info("OnNetworkInitializeFailed{} {}", network.ClassName(),
            Strings::FromBool(network.IsInitialized()));
  onADNotInitialized.Emit();
}

// The networks were handed the rules as well, so a new set must reach each of them and not just
// the manager.
void AdManager::SetAdConfig(SharedAdConfig config) {
  Log::Info("UPDATE AD CONFIG ");
  adConfig = std::move(config);
  for (const auto& network : _adNetworks) network->SetAdConfig(adConfig);
}

// The result tells whether the caller may go on, not whether something was seen. With skipAd,
// interstitials and rewarded advertisements give true at once. A refused request gives false for a
// rewarded one, where a reward depends on it, and true for the other kinds. Without rules the
// answer is false.
Task<bool> AdManager::ShowAd(PlacementType type, AdLabel placement, AdLabel source, bool showWaitingScreen,
                             std::chrono::milliseconds delay) {
  if (!adConfig) co_return false;
  Log::Info("{} SHOW AD  {} ", Name(), source.value_or("NULL"));
  if (adConfig->skipAd && Overlap(type, Interstitial | RewardedAd)) co_return true;
  if (delay != 0ms) co_await Delay(delay);

  // Asked after the delay, since a block or another show may have begun in the meantime.
  const bool allowed = CanShowAd(type, source);
  Log::Info("{0} SHOW AD {1} {2} {3} {4} ", Name(), EnumName(type), Strings::FromBool(_isBusy),
            Strings::FromBool(allowed), source.value_or("NULL"));
  if (!allowed || _isBusy) {
    if (type == RewardedAd) OnShowFailed(type);
    co_return type != RewardedAd;
  }

  // No co_await may come between the test of this flag and this line, or two requests could both
  // pass the test.
  _isBusy = true;
  const bool shown = co_await Present(type, std::move(placement), std::move(source), showWaitingScreen);
  shown ? OnShown(type) : OnShowFailed(type);
  co_return shown;
}

// It never throws, so that the busy flag is always cleared. A show that is called off is a failed one.
Task<bool> AdManager::Present(PlacementType type, AdLabel placement, AdLabel source, bool showWaitingScreen) {
  const FailureReport report{.level = Log::Level::Alert, .context = EnumName(type) + " could not be shown: "};
  return Settle(ShowOnNetworks(type, std::move(placement), std::move(source), showWaitingScreen), report,
                false);
}

// The order matters: readiness is settled before onAdStarted, so listeners hear of no start when
// nothing has loaded. The networks are then tried in the order of their rows, and the first that
// shows the advertisement ends the search.
Task<bool> AdManager::ShowOnNetworks(PlacementType type, AdLabel placement, AdLabel source,
                                     bool showWaitingScreen) {
  if (showWaitingScreen) co_await OpenWaitingScreen();
  if (!co_await EnsureReady(type, placement)) co_return false;
  // Coming back from a full-screen advertisement can reach OnPause, which asks for an OpenAd. The
  // block covers the first ten seconds.
  if (type != Banner) BlockAd(OpenAd, 10s);
  onAdStarted.Emit(type);
  // The rules are tested again, as they may have been replaced during the waits above.
  if (type == Interstitial && adConfig && adConfig->adBreakEnable) co_await RunAdBreak(showWaitingScreen);
  for (const auto& network : _adNetworks) {
    if (co_await network->Show(type, placement, source)) co_return true;
  }
  co_return false;
}

// Loads once, waits the full delay set for the kind and asks a second time. An advertisement that
// arrives sooner does not shorten the wait.
Task<bool> AdManager::EnsureReady(PlacementType type, AdLabel placement) {
  if (IsAdReady(type, placement)) co_return true;
  LoadAd(type, placement);
  co_await Delay(_adNetworkData->GetDelay(type));
  co_return IsAdReady(type, placement);
}

// The waiting screen would lie over the countdown, so it is taken away first and put back only if
// the caller wanted one.
Task<> AdManager::RunAdBreak(bool showWaitingScreen) {
  WaitingPanel::Hide();
  co_await AdBreakPanel::Create(adConfig->adBreakRewardDescription);
  if (showWaitingScreen) co_await OpenWaitingScreen();
}

void AdManager::OnShown(PlacementType type) {
  _isBusy = false;
  Log::Info("{0} ON SHOWN {1}", Name(), EnumName(type));
  WaitingPanel::Hide();
  // Banners set no blocks. With an adCoolDown of 10, any other kind blocks Interstitial and OpenAd
  // for ten seconds and RewardedAd for two.
  if (type != Banner && adConfig) {
    BlockAd(Interstitial, Seconds(adConfig->adCoolDown));
    BlockAd(OpenAd, Seconds(adConfig->adCoolDown));
    BlockAd(RewardedAd, 2s);
  }
  // Emitted after the busy flag is cleared, so that a listener can ask for the next show.
  onADFinished.Emit(type);
  // Loaded right away, so that the next interstitial has the time between the two shows to arrive.
  if (type == Interstitial) LoadAd(Interstitial);
}

void AdManager::OnShowFailed(PlacementType type) {
  _isBusy = false;
  WaitingPanel::Hide();
  Log::Info("{0} OnShowFailed {1}", Name(), EnumName(type));
  // A short block on all three kinds, so that a caller who tries again at once does not do so
  // every frame.
  for (const PlacementType kind : {Interstitial, OpenAd, RewardedAd}) BlockAd(kind, 1s);
  onADFailed.Emit(type);
}

// Asks four times a second, without a limit of its own: only the token ends the wait. It is not
// passed on to ShowAd, so a show that has begun is no longer cancelled by it.
Task<bool> AdManager::ShowAdWhenAvailable(PlacementType type, AdLabel placement, AdLabel source,
                                          bool showWaitingScreen, std::chrono::milliseconds delay,
                                          CancellationToken cancellation) {
  while (!IsAdReady(type, placement)) co_await Delay(250ms, cancellation);
  co_return co_await ShowAd(type, placement, source, showWaitingScreen, delay);
}

bool AdManager::IsAdReady(PlacementType type, const AdLabel& placement) const {
  return std::ranges::any_of(_adNetworks,
                             [&](const auto& network) { return network->IsAdReady(type, placement); });
}

// Goes by the configured rows and not by the networks, so it tells whether a kind is offered at
// all, even before anything has loaded. Before Init it is false.
bool AdManager::IsAdAvailable(PlacementType type) const {
  const auto offersIt = [&](const ADNetworkConfig& row) {
    return row.active && Overlap(row.placements, type);
  };
  return _adNetworkData && std::ranges::any_of(_adNetworkData->adNetworkConfigs, offersIt);
}

bool AdManager::CanShowAd(PlacementType type, const AdLabel& source) const {
  return std::ranges::any_of(_adNetworks,
                             [&](const auto& network) { return network->CanShowAd(type, source); });
}

bool AdManager::IsAdShowing(PlacementType type) const {
  return std::ranges::any_of(_adNetworks, [&](const auto& network) { return network->IsAdShowing(type); });
}

// Every network loads, though only one will show, so that the others can step in if the first
// fails.
void AdManager::LoadAd(PlacementType type, const AdLabel& placement) {
  for (const auto& network : _adNetworks) network->Load(type, placement);
}

void AdManager::HideAd(PlacementType type) {
  for (const auto& network : _adNetworks) network->Hide(type);
}

void AdManager::DestroyAd(PlacementType type) {
  for (const auto& network : _adNetworks) network->Destroy(type);
}

void AdManager::RemovePlacement(PlacementType type) {
  for (const auto& network : _adNetworks) network->RemovePlacement(type);
}

void AdManager::BlockAd(PlacementType type, Seconds span) {
  Log::Info("{0} BLOCK AD {1} in {2}s", Name(), EnumName(type), span.count());
  for (const auto& network : _adNetworks) network->BlockAD(type, span);
}

void AdManager::ActiveRemoveAd() {
  for (const PlacementType type : UNASKED_KINDS) HideAd(type);
  for (const PlacementType type : UNASKED_KINDS) DestroyAd(type);
  onAdStateChanged.Emit(false);
}

void AdManager::ActiveAd() {
  // Not awaited, so the signal below goes out while the banner may still be loading.
  ShowAd(Banner).Forget();
  onAdStateChanged.Emit(true);
}

void AdManager::ShowTestSuit() {
  for (const auto& network : _adNetworks) network->ShowTestSuit();
}

void AdManager::OnPause(bool pause) {
  for (const auto& network : _adNetworks) network->SetPause(pause);
  // The flag keeps a second return from starting another show while the first is in progress.
  // ShowAd asks CanShowAd again after its own delay.
  if (!pause && !_isProcessingOpenAdOnPause && CanShowAd(OpenAd)) ShowOpenAdOnReturn().Forget();
}

Task<> AdManager::ShowOpenAdOnReturn() {
  _isProcessingOpenAdOnPause = true;
  // A return whose show failed must not keep every later return from its advertisement.
  co_await Finally(ShowOpenAdInPlaceOfBanner(), [this] { _isProcessingOpenAdOnPause = false; });
}

Task<> AdManager::ShowOpenAdInPlaceOfBanner() {
  // Read before HideAd, which changes the answer.
  const bool hadBanner = IsAdShowing(Banner);
  if (hadBanner) HideAd(Banner);
  co_await ShowAd(OpenAd, {}, {}, /*showWaitingScreen=*/true, 500ms);
  // The result of the show is not looked at: the banner comes back after a failed one too.
  if (hadBanner) co_await RestoreBanner();
}

Task<> AdManager::RestoreBanner() {
  co_await Delay(500ms);
  if (!IsAdReady(Banner)) LoadAd(Banner);
  for (int waits = 0; waits < MAX_BANNER_WAITS && !IsAdReady(Banner); ++waits) co_await Delay(1s);
  // Tried even if the banner is still not ready, since ShowAd loads and waits once more through
  // EnsureReady.
  ShowAd(Banner).Forget();
}

void AdManager::OnLowMemory() {
  // The warning is counted inside this log call, so the line cannot be dropped without moving the
  // increment. With the default lowMemoryWarningCount of 4, three warnings only count and the
  // fourth disposes.
  Log::Info("{0} LOW MEMORY!!!!!!!!!! {1}", Name(), ++_warningCount);
  if (!adConfig || !adConfig->lowMemoryProtocal || _warningCount < adConfig->lowMemoryWarningCount) return;
  Log::Info("{} LOW MEMORY!!!!!!!!!! DISPOSE NOW", Name());
  Catalogue::ReleaseUnused();
  for (const PlacementType type : UNASKED_KINDS) RemovePlacement(type);
  _warningCount = 0;
  // Ends the subscription, so this happens once, until OnNetworkInitialized subscribes again.
  _lowMemory.Cancel();
}

}  // namespace Game::Modules::Advertisement
