#include "data/database/ConfigTable.h"

#include "data/tables/DB_Config.h"
#include "engine/core/Strings.h"

namespace Game::Service::Database {

void ConfigTable::GetDatabase() {
  for (const auto& row : DB_Config::MetaDefault()->Rows()) {
    const auto key = row->Get<std::string>(KEY);
    if (!key.empty()) Add(Strings::Hash(key), *row);
  }
}

ConfigEntity ConfigTable::Get(std::string_view key) const { return KeyedDataTable::Get(Strings::Hash(key)); }

}  // namespace Game::Service::Database
