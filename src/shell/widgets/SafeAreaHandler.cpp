/*
 * Sets the bottom margin and the reach to the top on enabling, and again whenever the
 * advertisement state changes.
 */
#include "shell/widgets/SafeAreaHandler.h"

#include "ads_analytics/advertisement/AdManager.h"
#include "services/progress/ProgressManager.h"

namespace Game::MainGame {

using Modules::Advertisement::AdManager;
using Modules::Progress::ProgressManager;

void SafeAreaHandler::OnEnable() {
  SafeArea::OnEnable();
  SetView();
  AdManager::Instance().onAdStateChanged.Subscribe(WhileEnabled(), this, &SafeAreaHandler::SetStatus);
}

void SafeAreaHandler::CopyStateFrom(const Component& original) {
  SafeArea::CopyStateFrom(original);
  const auto& other = static_cast<const SafeAreaHandler&>(original);
  offsetForAd = other.offsetForAd;
  lockMaxY = other.lockMaxY;
}

// Asks ProgressManager afresh each time, since SetStatus drops the value it is given. Without
// advertisements the margin goes back to 0.
void SafeAreaHandler::SetView() {
  SetBottomMargin(offsetForAd && ProgressManager::Instance().IsAd() ? s_adOffset : 0);
  SetReachesTop(lockMaxY);
}

}  // namespace Game::MainGame
