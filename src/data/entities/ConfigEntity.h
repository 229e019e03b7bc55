/*
 * Copies a row's two cells into strings. A default-made entity has an empty key, so IsValid also
 * tells a failed lookup in ConfigTable.
 */
#pragma once

#include "data/tables/Table.h"

namespace Game::Service::Database {

// One row of the configuration table.
struct ConfigEntity {
  static constexpr const char* KEY = "Key";
  static constexpr const char* VALUE = "Value";

  ConfigEntity() = default;
  explicit ConfigEntity(const Row& row)
      : key(row.Get<std::string>(KEY)), value(row.Get<std::string>(VALUE)) {}

  bool IsValid() const { return !key.empty(); }

  std::string key;
  std::string value;
};

}  // namespace Game::Service::Database
