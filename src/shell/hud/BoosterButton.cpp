/*
 * Gives booster buttons their lock, their answer to a tutorial and their dealings in tokens. A
 * click reaches the subclass's OnClickSuccess only from the unlock level on; before that, a short
 * message names the level.
 */
#include "shell/hud/BoosterButton.h"

#include "data/records/ResourceData.h"
#include "gameplay/Events.h"
#include "platform/localization/Localization.h"
#include "shell/flow/CommonAction.h"
#include "shell/flow/GamePanel.h"
#include "shell/home/QuickMessagePanel.h"
#include "shell/panels/OpenPanel.h"
#include "shell/rewards/PurchaseHandler.h"
#include "shell/tutorials/TutorialPanel.h"

namespace Game::MainGame {

void BoosterButton::Start() {
  _activeObj->SetActive(IsUnlocked());
  _lockObj->SetActive(!IsUnlocked());
}

void BoosterButton::OnClick() {
  if (IsUnlocked()) return OnClickSuccess();
  QuickMessagePanel::Open(Platform::Localize("game.unlock_at", _levelUnlock));
}

// With an unlock level of 6, level 5 is locked and level 6 is open.
bool BoosterButton::IsUnlocked() const { return CommonAction::GetCurrentLevel() >= _levelUnlock; }

void BoosterButton::AnswerTutorial(Enum::ResourceType token, std::function<void()> onPressed) {
  // The token and the callback are captured by copy because the subscription outlives this call.
  EventManager::SubscribeTo<Gameplay::BoosterTutorialEvent>(WhileAlive(), [=, this](const auto& event) {
    if (event.boosterType != token) return;
    OpenPanel<TutorialPanel>("TutorialPanel", &TutorialPanel::SetUp, Handle(&GetObject()), onPressed,
                             event.msg);
  });
}

bool BoosterButton::Holds(Enum::ResourceType token) { return PlayerSave::Get<ResourceData>().Get(token) > 0; }

void BoosterButton::Spend(Enum::ResourceType token) {
  PurchaseHandler::Purchase(token, 1, SpentResourceKey::UNKNOWN);
}

void BoosterButton::Offer(Enum::BoosterType booster) {
  // When no game screen is found, the offer is dropped.
  if (auto* screen = PanelManager::Instance().GetPanel<GamePanel>()) screen->OfferBooster(booster);
}

}  // namespace Game::MainGame
