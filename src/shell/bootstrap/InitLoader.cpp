/*
 * Readies the item database without the bootstrap: the manager is initialised, then given its
 * table, then told to preload.
 */
#include "shell/bootstrap/InitLoader.h"

#include "data/database/DatabaseManager.h"
#include "data/database/ItemTable.h"

namespace Game::MainGame {

void InitLoader::Start() {
  auto& database = Service::Database::DatabaseManager::Instance();
  database.Init();
  database.RegisterTable<Service::Database::ItemTable>();
  database.PreloadDatabase();
}

}  // namespace Game::MainGame
