#pragma once

#include "ads_analytics/advertisement/AdConfig.h"

// The steps that put the remote configuration into effect. Each throws for a value that it cannot read.
namespace Game::MainGame::RemoteValues {

// Saves every remote value on the device, in place of what the store holds.
void Store();
// The same for the list of values that comes packed into one.
void Unpack();
// These read through the store, so a campaign's value counts. An empty one changes nothing.
void ApplyAdRules();
void ApplyVibrationPresets();
// Replaces the level texts of the last delivery.
void ApplyLevels();

// Null when there are none. Bad rules are logged and count as none: they stay on the device, and would
// otherwise stop every launch.
Modules::Advertisement::SharedAdConfig AdRulesIfSound();

}  // namespace Game::MainGame::RemoteValues
