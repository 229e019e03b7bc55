#pragma once

#include <algorithm>
#include <functional>

#include "data/tables/GameDatabase.h"

namespace Game::Service::Database {

// What every row class has. `Self` names its table in TABLE_ID and adds a getter for each column. A row
// object only refers to its row, and is free to copy.
template <class Self>
class TypedRow {
 public:
  // An empty filter passes every row; an empty order leaves them as in the table.
  using Filter = std::function<bool(const Self&)>;
  using Order = std::function<bool(const Self&, const Self&)>;

  struct Factory {
    Self NewEntity(Table& table) const { return Self(table); }
    Self NewEntity(Table& table, DataId id) const { return Self(table, id); }
  };

  // These append a new row.
  TypedRow() : TypedRow(*MetaDefault()) {}
  explicit TypedRow(DataId id) : TypedRow(*MetaDefault(), id) {}
  explicit TypedRow(Table& table) : _row(table.NewRow()) {}
  TypedRow(Table& table, DataId id) : _row(table.NewRow(id)) {}

  explicit TypedRow(std::shared_ptr<Row> existing) : _row(std::move(existing)) {}

  static std::shared_ptr<Table> MetaDefault() { return GameDatabase::GetTable(Self::TABLE_ID); }
  static DatabaseEvents& Events() { return GameDatabase::Events(); }
  static int CountEntities() { return MetaDefault()->CountEntities(); }

  static std::optional<Self> GetEntity(DataId id) {
    return FindEntity([&](const Self& row) { return row.Id() == id; });
  }
  static std::optional<Self> GetEntity(const std::string& name) {
    return FindEntity([&](const Self& row) { return row.Name() == name; });
  }
  // Throws when the table is too short.
  static Self GetEntity(int position) { return Self(MetaDefault()->Rows().at(position)); }

  static std::optional<Self> FindEntity(const Filter& filter) {
    const auto rows = FindEntities(filter);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
  }

  static std::vector<Self> FindEntities(const Filter& filter, const Order& sort = {}) {
    std::vector<Self> result;
    for (const auto& row : MetaDefault()->Rows()) {
      if (!filter || filter(Self(row))) result.emplace_back(row);
    }
    if (sort) std::ranges::sort(result, sort);
    return result;
  }

  static void ForEachEntity(const std::function<void(const Self&)>& action, const Filter& filter = {},
                            const Order& sort = {}) {
    for (const Self& row : FindEntities(filter, sort)) action(row);
  }

  DataId Id() const { return _row->Id(); }
  std::string Name() const { return Read<std::string>(NameColumn()); }
  static const Column& NameColumn() { return ColumnAt(0); }

 protected:
  static const Column& ColumnAt(std::uint64_t position) {
    return MetaDefault()->GetColumn({Self::TABLE_ID.high, position});
  }

  template <class T = std::string>
  T Read(const Column& column) const {
    return _row->Get<T>(column.name);
  }

 private:
  std::shared_ptr<Row> _row;
};

}  // namespace Game::Service::Database
