/*
 * Fills a slot with one reward and shows it at once, while the icon loads on its own and arrives
 * later. Each load holds a token from _iconLoadHandle, which the next load or a release cancels,
 * so an outdated icon is dropped.
 */
#include "shell/rewards/RewardSlot.h"

#include "engine/core/Recover.h"
#include "engine/scene/Object.h"
#include "foundation/time/TimeManager.h"
#include "platform/localization/Localization.h"
#include "shell/rewards/ItemEntityExtension.h"

namespace Game::MainGame {

void RewardSlot::SetUp(const RewardEntity& reward) {
  _valueText->SetText(FormatValue(reward));
  if (_useIcon) ShowIcon(_useBigIcon ? reward.item.bigIcon : reward.item.itemIcon).Forget();
  if (_titleText) _titleText->SetText(_useName ? Platform::LocalizeIfKey(reward.item.description) : "");
  if (reward.stat == Enum::RewardStatType::Minimize) _hideValueTextIfZeroOrOne = true;
  // Reads the flag that the line above may just have set. Values below 2 are hidden when it is on.
  _valueText->GetObject().SetActive(reward.value >= 2 || !_hideValueTextIfZeroOrOne);
  ShowExtra(reward.description);
  Show();
}

std::string RewardSlot::FormatValue(const RewardEntity& reward) const {
  // Times get neither the prefix nor the small icon.
  if (_useValueMinute || reward.item.resourceType == Enum::ResourceType::LivePackToken) {
    return GameTime::TimeManager::FormatToHM(reward.value);
  }
  return _prefix + std::to_string(reward.value) + (_useSmallIcon ? reward.item.smallIcon : "");
}

Task<> RewardSlot::ShowIcon(std::string address) {
  const CancellationToken wanted = _iconLoadHandle.Renew();
  const Sprite icon = co_await LoadIcon(std::move(address));
  // The load itself never sees the token and runs to its end, so the check has to come after the
  // wait.
  if (!wanted.IsCancelled()) SetIcon(icon);
}

// An image without a sprite would draw a plain square.
void RewardSlot::SetIcon(Sprite icon) {
  if (!_iconImg) return;
  _iconImg->SetSprite(icon);
  _iconImg->SetEnabled(static_cast<bool>(icon));
}

Task<Sprite> RewardSlot::LoadIcon(std::string address) {
  const FailureReport report{.level = Log::Level::Error,
                             .context = "Failed to load icon: " + address + ", Error: "};
  return Recover(ItemEntityExtension::LoadSprite(address), report, Sprite());
}

// A slot that has _extraObj must have _extraText too.
void RewardSlot::ShowExtra(const std::string& description) {
  if (!_extraObj) return;
  _extraObj->SetActive(!description.empty());
  if (!description.empty()) _extraText->SetText(description);
}

void RewardSlot::Show() { GetObject().SetActive(true); }

void RewardSlot::Hide() { GetObject().SetActive(false); }

void RewardSlot::ReleaseResource() {
  // Cancelled before the image is emptied, so that a load still under way cannot fill it again.
  _iconLoadHandle.Cancel();
  if (_useIcon) SetIcon({});
}

}  // namespace Game::MainGame
