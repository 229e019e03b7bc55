#include "shell/home/HomePanel.h"

#include "ads_analytics/advertisement/AdManager.h"
#include "engine/core/Recover.h"
#include "shell/flow/CommonAction.h"
#include "shell/panels/PanelManager.h"
#include "shell/widgets/ADBannerPlaceHolder.h"

namespace Game::MainGame {

using Modules::Advertisement::AdManager;
using Modules::Advertisement::PlacementType;

void HomePanel::Start() {
  HideBannerAds().Forget();
  KeepBannerAway().Forget();
  // A level 1 that cannot be loaded leads back here, and must not be tried for ever.
  if (CommonAction::GetCurrentLevel() == 1 && !CommonAction::HasOwnLevelFailed()) Play();
}

Task<> HomePanel::HideBannerAds() {
  if (auto* placeHolder = ADBannerPlaceHolder::Instance()) placeHolder->Hide();
  AdManager& ads = AdManager::Instance();
  co_await Until([&] { return ads.IsAdReady(PlacementType::Banner); }, WhileEnabled());
  if (ads.CanShowAd(PlacementType::Banner)) ads.HideAd(PlacementType::Banner);
}

Task<> HomePanel::KeepBannerAway() {
  AdManager& ads = AdManager::Instance();
  for (; !IsClosing(); co_await NextFrame(WhileEnabled())) {
    if (ads.IsAdShowing(PlacementType::Banner)) ads.HideAd(PlacementType::Banner);
  }
}

void HomePanel::Play() {
  ChooseTo([this] { return CommonAction::Play(*this); });
}

Task<> HomePanel::Setting() {
  if (!TakeChoice()) co_return;
  // A screen that was never made never closes to give the choice back.
  const Handle<Panel> settings =
      co_await UndoOnFailure(PanelManager::CreateAsync<Panel>("SettingPanel"), [this] { GiveChoiceBack(); });
  settings->onClosed.Subscribe(WhileAlive(), [this] { GiveChoiceBack(); });
  settings->Show();
}

}  // namespace Game::MainGame
