/*
 * Keeps the tables in a vector that is searched by type, so the order of registration survives and
 * decides the order of preloading.
 */
#include "data/database/DatabaseManager.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Service::Database {

void DatabaseManager::PreloadDatabase() {
  // Nothing is cleared first. A keyed table that is already filled keeps its entities, as Add
  // skips known keys.
  for (const Entry& entry : _dictionary) entry.table->GetDatabase();
}

void DatabaseManager::Register(const std::type_info& type, std::unique_ptr<DataTable> table) {
  if (Find(type)) throw std::logic_error(TypeName(type) + " is already registered.");
  _dictionary.push_back({type, std::move(table)});
}

DataTable& DatabaseManager::Get(const std::type_info& type) const {
  if (DataTable* table = Find(type)) return *table;
  throw std::logic_error(TypeName(type) + " has not been registered.");
}

DataTable* DatabaseManager::Find(std::type_index type) const {
  const auto found = std::ranges::find(_dictionary, type, &Entry::type);
  return found == _dictionary.end() ? nullptr : found->table.get();
}

}  // namespace Game::Service::Database
