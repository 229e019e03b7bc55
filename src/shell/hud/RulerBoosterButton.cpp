/*
 * Sells the tracer for one token and then toggles it. A click only raises the event;
 * OnTracerToggle sets the look and the mode, so a toggle raised by the hint button keeps this one
 * in step.
 */
#include "shell/hud/RulerBoosterButton.h"

#include "gameplay/Events.h"
#include "gameplay/tracers/TracerMode.h"

namespace Game::MainGame {

using Enum::ResourceType;
using Gameplay::TracerMode;
using Gameplay::TracerToggleEvent;

void RulerBoosterButton::Start() {
  BoosterButton::Start();
  // After a continue, the lines that the last button switched on are still there.
  if (TracerMode::IsOn()) EventManager::Raise(TracerToggleEvent{.isOn = false});
  TracerMode::SetIsOn(false);
  _objectStateHandler->SetState(NotBought);
  // Subscribed after the event above is raised, which would otherwise turn NotBought into Off and
  // skip the purchase.
  EventManager::SubscribeTo(WhileAlive(), this, &RulerBoosterButton::OnTracerToggle);
  AnswerTutorial(ResourceType::RulerToken, [] {});
}

void RulerBoosterButton::OnClickSuccess() {
  const int state = _objectStateHandler->CurrentState();
  if (state == NotBought) {
    if (!Holds(ResourceType::RulerToken)) return Offer(Enum::BoosterType::Ruler);
    Spend(ResourceType::RulerToken);
  }
  EventManager::Raise(TracerToggleEvent{.isOn = state != On});
}

void RulerBoosterButton::OnTracerToggle(const TracerToggleEvent& event) {
  _objectStateHandler->SetState(event.isOn ? On : Off);
  TracerMode::SetIsOn(event.isOn);
}

}  // namespace Game::MainGame
