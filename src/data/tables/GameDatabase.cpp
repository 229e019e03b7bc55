/*
 * Holds the run's tables by identifier and reads them from the asset files on demand. Every access
 * to a table goes through Loaded, which fills the map when it is empty, so nothing has to be
 * called first. Unload empties the map, and the next access reads the files again.
 */
#include "data/tables/GameDatabase.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/assets/AssetFiles.h"
#include "engine/core/PerRun.h"

namespace Game::Service::Database {
namespace {

std::shared_ptr<Table> ReadTable(const std::string& file) {
  try {
    return std::make_shared<Table>(AssetFiles::Read(file));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{} cannot be read: {}", file, error.what()));
  }
}

}  // namespace

std::shared_ptr<Table> GameDatabase::GetTable(DataId id) {
  const auto found = Loaded().find(id);
  if (found == Loaded().end()) throw std::out_of_range(fmt::format("There is no table {:016x}.", id.high));
  return found->second;
}

void GameDatabase::SetTable(std::shared_ptr<Table> table) { Loaded()[table->Id()] = table; }

void GameDatabase::Unload() {
  // Cleared before the signal, so a listener that asks for a table gets a freshly read one.
  PerRun<GameDatabase>()._tables.clear();
  Events().onUnloaded.Emit();
}

DatabaseEvents& GameDatabase::Events() { return PerRun<GameDatabase>()._events; }

GameDatabase::Tables& GameDatabase::Loaded() {
  Tables& tables = PerRun<GameDatabase>()._tables;
  if (!tables.empty()) return tables;
  // Collected apart, so that a file that fails to read leaves the map empty, not half filled.
  Tables read;
  for (const std::string& name : AssetFiles::List("tables")) {
    const auto table = ReadTable("tables/" + name + ".json");
    read[table->Id()] = table;
  }
  return tables = std::move(read);
}

}  // namespace Game::Service::Database
