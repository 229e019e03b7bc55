/*
 * Turns pausing into GamePauseEvent messages and keeps no lasting state of its own.
 */
#include "shell/flow/GamePause.h"

#include "engine/core/Wait.h"
#include "gameplay/Events.h"

namespace Game::MainGame::GamePause {

using Gameplay::GamePauseEvent;

void Begin() { EventManager::Raise(GamePauseEvent{.isPause = true}); }

void Lift() { EventManager::Raise(GamePauseEvent{.isPause = false}); }

Task<> LiftAfter(Seconds delay) {
  CancellationSource wanted;
  EventManager::SubscribeTo<GamePauseEvent>(wanted.Token(), [&wanted](const GamePauseEvent& event) {
    if (event.isPause) wanted.Cancel();
  });
  // A pause beginning meanwhile cancels the wait, which ends the coroutine here before Lift.
  co_await Delay(delay, wanted.Token());
  Lift();
}

}  // namespace Game::MainGame::GamePause
