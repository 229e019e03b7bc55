/*
 * Draws the strip or leaves it out, asking the rules afresh on enabling and at each signal that
 * the ad state has changed.
 */
#include "shell/widgets/ADBannerPlaceHolder.h"

#include "ads_analytics/advertisement/AdManager.h"
#include "engine/ui/Image.h"
#include "services/progress/ProgressManager.h"

namespace Game::MainGame {
namespace {

using Modules::Advertisement::AdManager;
using Modules::Progress::ProgressManager;

bool MayShowBanner() {
  auto& progress = ProgressManager::Instance();
  const auto& rules = AdManager::Instance().adConfig;
  // Without a loaded adConfig no banner may show, and the test must precede its use.
  return progress.IsAd() && rules &&
         rules->CanShowBannerAds(progress.GetCurrentLevel(), progress.GetCurrentPresetType());
}

}  // namespace

ADBannerPlaceHolder* ADBannerPlaceHolder::Instance() { return PerRun<Handle<ADBannerPlaceHolder>>().Get(); }

void ADBannerPlaceHolder::OnCreate() { PerRun<Handle<ADBannerPlaceHolder>>() = this; }

void ADBannerPlaceHolder::OnEnable() {
  AdManager::Instance().onAdStateChanged.Subscribe(WhileEnabled(), this, &ADBannerPlaceHolder::OnUpdated);
  OnUpdated();
}

void ADBannerPlaceHolder::OnUpdated(bool /*adsOn*/) { SetVisible(MayShowBanner()); }

void ADBannerPlaceHolder::SetVisible(bool visible) {
  // Only the image is switched. The object stays active, so its subscription lives on and can
  // bring the strip back.
  if (auto* image = GetObject().FindInChildren<Image>()) image->SetEnabled(visible);
}

}  // namespace Game::MainGame
