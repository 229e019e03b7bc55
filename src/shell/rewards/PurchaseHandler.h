#pragma once

#include <string>

#include "data/enums/ResourceType.h"
#include "shell/rewards/ResourceKeys.h"

// Everything that the player spends goes through here, and is saved and announced at once.
namespace Game::MainGame::PurchaseHandler {

// The player holds at least that much.
bool IsValid(Enum::ResourceType resourceType, int value);
bool CanPurchase(Enum::ResourceType resourceType, int value, const std::string& spentOnItem);
// False, and nothing changes, when the player holds too little.
bool Purchase(Enum::ResourceType resourceType, int value, const std::string& spentOnItem);

}  // namespace Game::MainGame::PurchaseHandler
