#pragma once

#include "data/entities/ItemEntity.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"

// An address with nothing behind it gives the empty sprite.
namespace Game::MainGame::ItemEntityExtension {

Task<Sprite> LoadSprite(std::string address);
Task<Sprite> LoadBigIcon(const Service::Database::ItemEntity& item);
Task<Sprite> LoadItemIcon(const Service::Database::ItemEntity& item);

}  // namespace Game::MainGame::ItemEntityExtension
