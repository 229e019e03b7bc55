#pragma once

#include <map>

#include "data/database/DataTable.h"
#include "data/entities/LevelEntity.h"
#include "data/enums/GameType.h"

namespace Game::Service::Database {

// Levels by their number. A row is read only when it is asked for.
class LevelTable : public KeyedDataTable<int, LevelEntity> {
 public:
  static constexpr const char* LEVEL = LevelEntity::LEVEL;

  int Total();
  // Null when there is none.
  const LevelEntity* GetLevel(int id);

  virtual int CountEntity() const { return 0; }
  // Files the row under its own level number.
  virtual void Get(const Row& row) { Add(row.Get<int>(LEVEL), row); }
  virtual void PreLoad(int /*id*/) {}

 private:
  int _total = 0;
};

// One level table of a game mode.
class LevelTableImp : public LevelTable {
 public:
  LevelTableImp(Enum::GameType mode, std::shared_ptr<const Table> table)
      : _mode(mode), _table(std::move(table)) {}

  Enum::GameType Mode() const { return _mode; }

  void GetDatabase() override {}
  int CountEntity() const override { return _table->CountEntities(); }
  // Reads the row at the position `id`, so a level is found only where its number is its position.
  void PreLoad(int id) override;

 private:
  Enum::GameType _mode;
  std::shared_ptr<const Table> _table;
};

// The level tables of each game mode, in order.
class LevelGroup : public DataTable {
 public:
  void Init(std::vector<LevelTableImp> tables);
  // Throws when there is none.
  LevelTableImp& GetTable(Enum::GameType mode, int group) { return _dict.at(mode).at(group); }

  void GetDatabase() override {}
  void Clear() override {}

 private:
  std::map<Enum::GameType, std::vector<LevelTableImp>> _dict;
};

}  // namespace Game::Service::Database
