/*
 * Loads item pictures by address. The address is copied into the loading task, so the item need
 * not outlive the call.
 */
#include "shell/rewards/ItemEntityExtension.h"

#include "engine/assets/Catalogue.h"

namespace Game::MainGame::ItemEntityExtension {

Task<Sprite> LoadSprite(std::string address) {
  const auto sprite = co_await Catalogue::Load<Sprite>(std::move(address));
  co_return sprite ? *sprite : Sprite();
}

Task<Sprite> LoadBigIcon(const Service::Database::ItemEntity& item) { return LoadSprite(item.bigIcon); }

Task<Sprite> LoadItemIcon(const Service::Database::ItemEntity& item) { return LoadSprite(item.itemIcon); }

}  // namespace Game::MainGame::ItemEntityExtension
