#pragma once

#include <string>

#include "data/enums/LoseReasonType.h"
#include "shell/panels/Panel.h"

// The ways into and out of a level.
namespace Game::MainGame::CommonAction {

int GetCurrentLevel();
// Both save at once.
void SetLevel(int level);
void IncreaseLevelId();

// Each of these begins a navigation and returns. While one is under way the next is ignored, and gives false.
// A level that cannot be loaded leads home, with a message.

// Starts the current level. `panel`, if any, closes under the transition.
bool Play(Handle<Panel> panel);
// Leaves the saved level as it is.
bool Play(int level);
bool PlayLevelJson(std::string levelJson, int level);
// Closes only `panel`; the other screens leave on the event that the caller raises.
bool GoHome(Handle<Panel> panel);
// Gives up the level in play, for Replay or for Home: navigates there, and reports the play as lost.
bool Abandon(Handle<Panel> panel, Enum::LoseReasonType reason);

bool IsNavigating();
// The last level that was asked for could not be loaded.
bool HasLoadFailed();
// The player's own level could not be loaded the last time it was asked for, so nothing should start it
// unasked.
bool HasOwnLevelFailed();

// Holds an object still for `freqency`, and then jiggles it around its rest position until `time` is up.
Task<> Shake(Handle<Object> transform, Seconds time, Seconds freqency, float amplitude, Vec2 defaultPosition,
             CancellationToken cancellation = {});

}  // namespace Game::MainGame::CommonAction
