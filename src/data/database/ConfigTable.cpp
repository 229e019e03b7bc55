/*
 * Fills the table from DB_Config. Where two rows share a key, Add keeps the earlier one and
 * ignores the later.
 */
#include "data/database/ConfigTable.h"

#include "data/tables/DB_Config.h"

namespace Game::Service::Database {

void ConfigTable::GetDatabase() {
  for (const auto& row : DB_Config::MetaDefault()->Rows()) {
    const auto key = row->Get<std::string>(KEY);
    if (!key.empty()) Add(key, *row);
  }
}

ConfigEntity ConfigTable::Get(std::string_view key) const { return KeyedDataTable::Get(std::string(key)); }

}  // namespace Game::Service::Database
