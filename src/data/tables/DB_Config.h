#pragma once

#include "data/tables/TypedRow.h"

namespace Game::Service::Database {

// A configuration value that the game ships with.
class DB_Config : public TypedRow<DB_Config> {
 public:
  static constexpr DataId TABLE_ID{0x2e86b5d0c4917fa3};

  using TypedRow::TypedRow;

  std::string Key() const { return Read(KeyColumn()); }
  std::string Value() const { return Read(ValueColumn()); }

  static const Column& KeyColumn() { return ColumnAt(1); }
  static const Column& ValueColumn() { return ColumnAt(2); }
};

}  // namespace Game::Service::Database
