/*
 * Presents a new booster and gives its tokens when the player claims them. SetUp fills the panel
 * and shows it; Claim grants the gift, closes the panel and raises the event for the tutorial.
 * SetDescription also picks the token that Claim grants, so it must run before Claim.
 */
#include "shell/boosters/UnlockBoosterPanel.h"

#include <fmt/core.h>

#include "engine/core/EnumName.h"
#include "gameplay/Events.h"
#include "platform/localization/Localization.h"
#include "shell/flow/GamePause.h"
#include "shell/rewards/RewardHandler.h"

namespace Game::MainGame {

using Enum::BoosterType;
using Enum::ResourceType;

void UnlockBoosterPanel::SetUp(BoosterType boosterType) {
  _boosterName->SetText(Platform::Localize(_boosterData->Require(boosterType).name));
  SetDescription(boosterType);
  _preview->SetSprite(_boosterData->GetIcon(boosterType));
  Show();
}

void UnlockBoosterPanel::SetDescription(BoosterType boosterType) {
  if (boosterType == BoosterType::Hint) _resourceType = ResourceType::HintToken;
  if (boosterType == BoosterType::Ruler) _resourceType = ResourceType::RulerToken;
  _boosterDescription->SetText(Platform::Localize(_boosterData->Require(_resourceType).description));
}

void UnlockBoosterPanel::Show() {
  Panel::Show();
  GamePause::Begin();
}

void UnlockBoosterPanel::Claim() {
  // Stops here when the choice is not granted, before any token is given.
  if (!TakeChoice()) return;
  _canvasGroup->SetInteractable(false);
  const auto gift = RewardHandler::GetRewards(fmt::format("{},{}", EnumName(_resourceType), AMOUNT_GIFT));
  RewardHandler::GrantRewards(Utility::EarnSourceKey::BOOSTER_TUT, Utility::EarnGroupKey::FREE, gift);
  Close();
  // The event carries the token, not the booster type, and the description as already localized.
  EventManager::Raise(
      Gameplay::BoosterTutorialEvent{.boosterType = _resourceType, .msg = _boosterDescription->GetText()});
}

}  // namespace Game::MainGame
