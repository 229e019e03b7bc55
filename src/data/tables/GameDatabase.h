#pragma once

#include <map>
#include <memory>

#include "data/tables/Table.h"
#include "engine/core/Signal.h"

namespace Game::Service::Database {

struct DatabaseEvents {
  Signal<const Table&, const Row&> onRowAdded;
  Signal<> onUnloaded;
};

// The tables shipped in assets/tables, read when the first of them is asked for.
class GameDatabase {
 public:
  // Throws when there is no such table, or a file is malformed.
  static std::shared_ptr<Table> GetTable(DataId id);
  // Takes the place of the table of the same identifier. The shipped tables are read first, so that the
  // others are still there beside it.
  static void SetTable(std::shared_ptr<Table> table);
  // The next use reads the files again. A table that somebody still holds stays good.
  static void Unload();

  static DatabaseEvents& Events();

 private:
  using Tables = std::map<DataId, std::shared_ptr<Table>>;

  static Tables& Loaded();

  Tables _tables;
  DatabaseEvents _events;
};

}  // namespace Game::Service::Database
