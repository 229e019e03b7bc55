/*
 * Listens for the end-of-game event and opens the review panel when the question is unsettled and
 * the level is due. The panel's answer comes back through onRated, which may start the review
 * request and then marks the question as settled in the settings.
 */
#include "shell/review/ReviewPopUpTracker.h"

#include "ads_analytics/review/ReviewHandler.h"
#include "data/config/ConfigValue.h"
#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"
#include "gameplay/Events.h"
#include "services/progress/ProgressManager.h"
#include "shell/panels/Key.h"
#include "shell/panels/PanelManager.h"
#include "shell/review/ReviewPanel.h"

namespace Game::MainGame::Tracker {
namespace {

constexpr int ONLY_ONCE = 0;
constexpr int FEWEST_STARS_FOR_STORE = 4;

const ConfigValue s_reviewLevelConfig{"ReviewLevelConfig", "5"};
const ConfigValue s_reviewLevelCoolDownConfig{"ReviewLevelCoolDownConfig", "10"};

bool IsSettled() {
  const bool isSettled = Settings::GetInt(ReviewPopUpTracker::REVIEW_SAVE) == 1;
  Log::Info("isreview {}", Strings::FromBool(isSettled));
  return isSettled;
}

Task<> OnRated(int stars) {
  // A refusal saves nothing, so the question returns at the next level that is due.
  if (stars == ReviewPanel::REFUSED) co_return;
  // Four or five stars wait for the request before the setting is written; fewer go straight to
  // the setting.
  if (stars >= FEWEST_STARS_FOR_STORE) co_await SDK::ReviewHandler::Request();
  Settings::SetInt(ReviewPopUpTracker::REVIEW_SAVE, 1);
}

Task<> AskIfDue() {
  if (IsSettled()) co_return;
  const int nextLevel = Modules::Progress::ProgressManager::Instance().GetCurrentLevel();
  if (!ReviewPopUpTracker::CanShow(nextLevel, s_reviewLevelConfig.GetInt(),
                                   s_reviewLevelCoolDownConfig.GetInt())) {
    co_return;
  }
  const auto panel = co_await PanelManager::CreateAsync<ReviewPanel>(Key::REVIEW_PANEL);
  panel->SetUp();
  panel->onRated = [](int stars) { OnRated(stars).Forget(); };
}

}  // namespace

void ReviewPopUpTracker::Init() {
  EventManager::SubscribeTo<Gameplay::EndGameShowEvent>(_listening.Renew(), [] { AskIfDue().Forget(); });
}

bool ReviewPopUpTracker::CanShow(int currentLevel, int startLevel, int coolDownLevel) {
  // Wide, because the start level is a remote value and may be any number.
  const std::int64_t distance = std::int64_t{currentLevel} - startLevel;
  // With start 5 and cool-down 10, level 15 gives 10 % 10 = 0 and is due, level 12 gives 7 and is
  // not. A cool-down of 0 must not reach the division, so the distance itself has to be 0.
  const std::int64_t remainder = coolDownLevel == ONLY_ONCE ? distance : distance % coolDownLevel;
  Log::Info("{} {} {} {}", currentLevel, startLevel, coolDownLevel, remainder);
  // The sign check is needed as well: level 5 with start 15 gives -10 % 10 = 0, yet lies before
  // the start.
  return distance >= 0 && remainder == 0;
}

}  // namespace Game::MainGame::Tracker
