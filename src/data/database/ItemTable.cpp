/*
 * Files the rows of DB_Item under their ID; GetItem returns an empty entity for an unknown one.
 */
#include "data/database/ItemTable.h"

#include "data/tables/DB_Item.h"

namespace Game::Service::Database {

void ItemTable::GetDatabase() {
  for (const auto& row : DB_Item::MetaDefault()->Rows()) Add(row->Get<std::string>(ID), *row);
}

ItemEntity ItemTable::GetItem(std::string_view itemID) const { return Get(std::string(itemID)); }

}  // namespace Game::Service::Database
