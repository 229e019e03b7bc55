#include "data/database/ItemTable.h"

#include "data/tables/DB_Item.h"
#include "engine/core/Strings.h"

namespace Game::Service::Database {

void ItemTable::GetDatabase() {
  for (const auto& row : DB_Item::MetaDefault()->Rows()) Add(Strings::Hash(row->Get<std::string>(ID)), *row);
}

ItemEntity ItemTable::GetItem(std::string_view itemID) const { return Get(Strings::Hash(itemID)); }

}  // namespace Game::Service::Database
