#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "data/database/DataTable.h"
#include "foundation/patterns/PersistentSingleton.h"

namespace Game::Service::Database {

// The tables in use, one of each type.
class DatabaseManager : public PersistentSingleton<DatabaseManager> {
 public:
  void Init() {}

  // Throws for a second table of that type, and keeps the first.
  template <std::derived_from<DataTable> T>
  T& RegisterTable(T table = {}) {
    Register(typeid(T), std::make_unique<T>(std::move(table)));
    return GetTable<T>();
  }

  // Throws when none was registered.
  template <std::derived_from<DataTable> T>
  T& GetTable() const {
    return static_cast<T&>(Get(typeid(T)));
  }

  // Loads them in the order they were registered.
  void PreloadDatabase();

 private:
  struct Entry {
    std::type_index type;
    std::unique_ptr<DataTable> table;
  };

  void Register(const std::type_info& type, std::unique_ptr<DataTable> table);
  DataTable& Get(const std::type_info& type) const;
  DataTable* Find(std::type_index type) const;

  std::vector<Entry> _dictionary;
};

}  // namespace Game::Service::Database
