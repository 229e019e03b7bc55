#include "shell/boosters/UnlockBoosterPanel.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/EnumName.h"
#include "gameplay/Events.h"
#include "platform/localization/Localization.h"
#include "shell/flow/GamePause.h"
#include "shell/rewards/RewardHandler.h"

namespace Game::MainGame {

using Enum::BoosterType;
using Enum::ResourceType;

namespace {

template <class Key>
const BoosterData& EntryOf(const BoosterDataSO& catalogue, Key key) {
  if (const BoosterData* entry = catalogue.GetBoosterData(key)) return *entry;
  throw std::runtime_error("The catalogue of boosters has no entry for " + EnumName(key) + ".");
}

}  // namespace

void UnlockBoosterPanel::SetUp(BoosterType boosterType) {
  _boosterName->SetText(Platform::Localize(EntryOf(*_boosterData, boosterType).name));
  SetDescription(boosterType);
  _preview->SetSprite(_boosterData->GetIcon(boosterType));
  Show();
}

void UnlockBoosterPanel::SetDescription(BoosterType boosterType) {
  if (boosterType == BoosterType::Hint) _resourceType = ResourceType::HintToken;
  if (boosterType == BoosterType::Ruler) _resourceType = ResourceType::RulerToken;
  _boosterDescription->SetText(Platform::Localize(EntryOf(*_boosterData, _resourceType).description));
}

void UnlockBoosterPanel::Show() {
  Panel::Show();
  GamePause::Begin();
}

void UnlockBoosterPanel::Claim() {
  if (!TakeChoice()) return;
  _canvasGroup->SetInteractable(false);
  const auto gift = RewardHandler::GetRewards(fmt::format("{},{}", EnumName(_resourceType), AMOUNT_GIFT));
  RewardHandler::GrantRewards(Utility::EarnSourceKey::BOOSTER_TUT, Utility::EarnGroupKey::FREE, gift);
  Close();
  EventManager::Raise(
      Gameplay::BoosterTutorialEvent{.boosterType = _resourceType, .msg = _boosterDescription->GetText()});
}

}  // namespace Game::MainGame
