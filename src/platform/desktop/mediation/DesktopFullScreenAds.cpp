/*
 * Loads and shows one kind of full-screen advertisement and tells the results by events. Show uses
 * up the unit's loaded advertisement at once, even when the display then fails, so the next Show
 * needs a new Load.
 */
#include "platform/desktop/mediation/DesktopFullScreenAds.h"

#include "engine/scene/Scenes.h"
#include "platform/desktop/mediation/TestAd.h"

namespace Platform {

void DesktopFullScreenAds::Load(const std::string& adUnit) {
  if (_loading.insert(adUnit).second) Fetch(adUnit).Forget();
}

void DesktopFullScreenAds::Show(const std::string& adUnit, const std::string& placement) {
  Present(supply.Info(adUnit, placement), _ready.erase(adUnit) > 0).Forget();
}

Task<> DesktopFullScreenAds::Fetch(std::string adUnit) {
  const bool loaded = co_await supply.Fetch(_life.Token());
  // Cleared before either event, so that a listener may call Load again at once.
  _loading.erase(adUnit);
  if (!loaded) co_return onLoadFailed.Emit(TestAdSupply::NoFill(adUnit));
  _ready.insert(adUnit);
  onLoaded.Emit(supply.Info(adUnit));
}

Task<> DesktopFullScreenAds::Present(AdInfo info, bool wasReady) {
  co_await NextFrame(_life.Token());
  if (!wasReady) co_return onDisplayFailed.Emit({info.adUnit, AdErrorCode::NotReady, "None is loaded."});
  if (Scenes::Find<TestAd>() || !supply.TakeShow()) {
    co_return onDisplayFailed.Emit(
        {info.adUnit, AdErrorCode::DisplayFailed, "It could not take the screen."});
  }
  const char* note = _kind.isRewarded ? "Watch it to the end to earn your reward." : "It closes by itself.";
  const Task<bool> watching = TestAd::Play(_kind.headline, note, _life.Token());
  onDisplayed.Emit(info);
  onRevenuePaid.Emit(info);
  // The wait stands first in the condition: with isRewarded first, a kind without a reward would
  // report itself hidden at once.
  if (co_await watching && _kind.isRewarded) onRewardReceived.Emit(info);
  onHidden.Emit(info);
}

}  // namespace Platform
