/*
 * Adds item loading to the keyed lookup, and borrows its column names from ItemEntity so that both
 * read the same cells.
 */
#pragma once

#include "data/database/DataTable.h"
#include "data/entities/ItemEntity.h"

namespace Game::Service::Database {

// The items, by their identifier.
class ItemTable : public KeyedDataTable<std::string, ItemEntity> {
 public:
  static constexpr const char* TYPE = ItemEntity::TYPE;
  static constexpr const char* ID = ItemEntity::ID;

  void GetDatabase() override;
  ItemEntity GetItem(std::string_view itemID) const;
};

}  // namespace Game::Service::Database
