#pragma once

#include "data/database/DataTable.h"
#include "data/entities/ConfigEntity.h"

namespace Game::Service::Database {

// The shipped configuration values, by their key. A row without a key is passed over.
class ConfigTable : public KeyedDataTable<std::string, ConfigEntity> {
 public:
  static constexpr const char* KEY = ConfigEntity::KEY;

  void GetDatabase() override;
  ConfigEntity Get(std::string_view key) const;
};

}  // namespace Game::Service::Database
