/*
 * Loads the template, shows the panel with its reward text, counts down and closes it. Create
 * awaits all of this, so its caller resumes only after the countdown.
 */
#include "ads_analytics/advertisement/AdBreakPanel.h"

#include "engine/assets/Catalogue.h"
#include "engine/ui/Text.h"
#include "platform/localization/Localization.h"

Task<Handle<AdBreakPanel>> AdBreakPanel::Create(std::string rewards) {
  co_await Catalogue::Load<Template>(RESOURCE_PATH);
  const Handle<AdBreakPanel> panel = Instantiate(RESOURCE_PATH);
  co_await panel->SetUp(std::move(rewards));
  co_return panel;
}

Task<> AdBreakPanel::SetUp(std::string rewards) {
  _rewardText->SetText(Platform::LocalizeIfKey(rewards));
  Active();
  co_await CountDown();
  // The panel may have been destroyed during the countdown.
  if (!GetObject().IsDoomed()) Deactive();
}

Task<> AdBreakPanel::CountDown() {
  // A panel that is closed early still lets the advertisement go on.
  for (int left = _time - 1; left >= 0 && _timeText; --left) {
    // With a _time of 3 it shows 2, 1 and 0, each for a second.
    _timeText->SetText(Platform::Localize(_format, left));
    co_await Delay(1s);
  }
}
