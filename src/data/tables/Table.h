#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/EnumName.h"

namespace Game::Service::Database {

// Identifies a table, a column or a row. A table's file gives the upper half, which its columns and rows
// share.
struct DataId {
  auto operator<=>(const DataId&) const = default;

  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

// A member of an enumeration is held as its name.
using Cell = std::variant<std::string, int, float>;

struct Column {
  DataId id;
  std::string name;
  // What a cell holds until it is filled, which also gives the column's type.
  Cell blank;
};

class Row {
 public:
  Row(DataId id, std::shared_ptr<const std::vector<Column>> columns);

  DataId Id() const { return _id; }
  bool HasColumn(std::string_view column) const;

  // T is a string, an int, a float or an enumeration. It throws for a column that the table does not have,
  // and for a cell that is no T.
  template <class T>
  T Get(std::string_view column) const {
    if constexpr (std::is_enum_v<T>) {
      const auto name = Get<std::string>(column);
      if (const auto member = name.empty() ? T{} : ParseEnum<T>(name)) return *member;
    } else {
      if (const T* value = std::get_if<T>(&_cells[IndexOf(column)])) return *value;
    }
    ThrowMisfit(column);
  }

 private:
  friend class Table;

  std::size_t IndexOf(std::string_view column) const;
  [[noreturn]] static void ThrowMisfit(std::string_view column);

  DataId _id;
  std::shared_ptr<const std::vector<Column>> _columns;
  std::vector<Cell> _cells;
};

// A table of the game database. Its first column, "name", is built in. The JSON form is
//
//   {"id": "<16 hex digits>", "columns": {"Key": "text", "Hour": "float", "Level": "int"}, "rows": [{...}]}
//
// where a row may leave cells out.
class Table {
 public:
  static constexpr const char* NAME = "name";

  // Throws when the text is malformed, or a row has a cell that fits no column.
  explicit Table(const std::string& json);

  DataId Id() const { return _id; }
  // The lower half of a column's identifier is its position. Throws when there is none.
  const Column& GetColumn(DataId id) const;

  const std::vector<std::shared_ptr<Row>>& Rows() const { return _rows; }
  int CountEntities() const { return static_cast<int>(_rows.size()); }
  // Appends a blank row. Throws when the identifier is taken.
  std::shared_ptr<Row> NewRow(std::optional<DataId> id = {});
  std::shared_ptr<Row> FindRow(DataId id) const;

 private:
  Row& Append(DataId id);
  DataId NextRowId() const;

  DataId _id;
  std::shared_ptr<std::vector<Column>> _columns = std::make_shared<std::vector<Column>>();
  std::vector<std::shared_ptr<Row>> _rows;
};

}  // namespace Game::Service::Database
