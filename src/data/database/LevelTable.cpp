/*
 * Reads level rows on demand: GetLevel first lets PreLoad file the row, then looks the number up.
 */
#include "data/database/LevelTable.h"

namespace Game::Service::Database {

int LevelTable::Total() {
  if (_total == 0) _total = CountEntity();
  return _total;
}

const LevelEntity* LevelTable::GetLevel(int id) {
  PreLoad(id);
  return Find(id);
}

void LevelTableImp::PreLoad(int id) {
  // With 10 rows, ids 0 to 9 are tried; others read nothing.
  if (!Find(id) && id >= 0 && id < CountEntity()) Get(*_table->Rows()[id]);
}

void LevelGroup::Init(std::vector<LevelTableImp> tables) {
  for (LevelTableImp& table : tables) _dict[table.Mode()].push_back(std::move(table));
}

}  // namespace Game::Service::Database
