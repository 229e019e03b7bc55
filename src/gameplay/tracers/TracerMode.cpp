/*
 * Toggle flips the flag before it raises the event, so listeners that ask IsOn get the new value,
 * and then updates its own object.
 */
#include "gameplay/tracers/TracerMode.h"

#include "engine/core/PerRun.h"
#include "gameplay/Events.h"

namespace Game::MainGame::Gameplay {

namespace {

struct Ruler {
  bool isOn = false;
};

}  // namespace

bool TracerMode::IsOn() { return PerRun<Ruler>().isOn; }
void TracerMode::SetIsOn(bool isOn) { PerRun<Ruler>().isOn = isOn; }

void TracerMode::Toggle() {
  SetIsOn(!IsOn());
  EventManager::Raise(TracerToggleEvent{.isOn = IsOn()});
  _onObject->SetActive(IsOn());
}

}  // namespace Game::MainGame::Gameplay
