#pragma once

#include <concepts>
#include <unordered_map>
#include <vector>

#include "data/tables/Table.h"

namespace Game::Service::Database {

// Holds the rows of a table as entities, so that the game need not read cells.
class DataTable {
 public:
  virtual ~DataTable() = default;

  // Loads the rows.
  virtual void GetDatabase() = 0;
  virtual void Clear() = 0;
};

// The first entity of each key is the one that is kept.
template <class TKey, class E>
class KeyedDataTable : public DataTable {
 public:
  void Clear() override {
    _dictionary.clear();
    _keys.clear();
  }

  // Null, or an empty entity, for an unknown key.
  const E* Find(const TKey& key) const {
    const auto found = _dictionary.find(key);
    return found == _dictionary.end() ? nullptr : &found->second;
  }
  E Get(const TKey& key) const {
    const E* entity = Find(key);
    return entity ? *entity : E();
  }

  // In the order of the table.
  std::vector<E> Entities() const {
    std::vector<E> entities;
    for (const TKey& key : _keys) entities.push_back(_dictionary.at(key));
    return entities;
  }

 protected:
  void Add(const TKey& key, const Row& row) {
    if (_dictionary.try_emplace(key, row).second) _keys.push_back(key);
  }

 private:
  std::unordered_map<TKey, E> _dictionary;
  std::vector<TKey> _keys;
};

// A table that is loaded when it is first asked for.
template <std::derived_from<DataTable> T>
class TablePack {
 public:
  explicit TablePack(T table) : _table(std::move(table)) {}

  bool IsLoaded() const { return _isLoaded; }

  void Load() {
    _table.Clear();
    _table.GetDatabase();
    _isLoaded = true;
  }

  T& GetTable() {
    if (!_isLoaded) Load();
    return _table;
  }

 private:
  T _table;
  bool _isLoaded = false;
};

}  // namespace Game::Service::Database
