/*
 * Builds a table from its JSON text and hands out its columns and rows by identifier. Columns come
 * first, because a row copies its blank cells from them when it is made. The rows share the
 * table's column list, so they can resolve names even after the table is gone. Loading appends
 * rows silently, while NewRow also announces them through the database's events.
 */
#include "data/tables/Table.h"

#include <fmt/core.h>

#include "data/tables/GameDatabase.h"
#include "engine/core/Strings.h"
#include "foundation/json/Json.h"

namespace Game::Service::Database {
namespace {

// Well clear of the columns' identifiers.
constexpr std::uint64_t FIRST_ROW_ID = 1ull << 32;

// The alternative chosen here fixes the column's type, since Get demands exactly that type.
Cell BlankOf(const std::string& type) {
  if (type == "text") return "";
  if (type == "int") return 0;
  if (type == "float") return 0.0f;
  throw JsonError(fmt::format("\"{}\" is no type of column.", type));
}

// All of the text, so that a slip in a file is refused, not read as some other number.
std::uint64_t ParseTableId(const std::string& text) {
  constexpr std::size_t DIGITS = 16;
  const auto id = Strings::ParseHex(text, DIGITS);
  if (!id) throw JsonError(fmt::format("The table's id \"{}\" is not {} hexadecimal digits.", text, DIGITS));
  return *id;
}

}  // namespace

Row::Row(DataId id, std::shared_ptr<const std::vector<Column>> columns)
    : _id(id), _columns(std::move(columns)) {
  for (const Column& column : *_columns) _cells.push_back(column.blank);
}

bool Row::HasColumn(std::string_view column) const {
  return std::ranges::find(*_columns, column, &Column::name) != _columns->end();
}

std::size_t Row::IndexOf(std::string_view column) const {
  const auto found = std::ranges::find(*_columns, column, &Column::name);
  if (found == _columns->end())
    throw std::out_of_range(fmt::format("The table has no column \"{}\".", column));
  return found - _columns->begin();
}

void Row::ThrowMisfit(std::string_view column) {
  throw std::runtime_error(fmt::format("A cell of the column \"{}\" is not of the type asked for.", column));
}

Table::Table(const std::string& json) {
  // Keeps the members in the file's order, which decides the columns' positions.
  const auto file = OrderedJson::parse(json);
  _id.high = ParseTableId(file.at("id").get<std::string>());
  _columns->push_back({_id, NAME, ""});
  for (const auto& [name, type] : file.at("columns").items()) {
    // The size is taken before the column is added. With "name" at 0, the file's first column gets
    // 1 and its second 2.
    _columns->push_back({{_id.high, _columns->size()}, name, BlankOf(type)});
  }
  for (const auto& cells : file.at("rows")) {
    Row& row = Append({_id.high, FIRST_ROW_ID + _rows.size()});
    for (const auto& cell : cells.items()) {
      // Reads into the alternative that the blank cell already holds, so the column decides the
      // type, not the JSON value. Cells left out stay blank.
      std::visit([&](auto& value) { ReadJson(cell.value(), value); }, row._cells[row.IndexOf(cell.key())]);
    }
  }
}

const Column& Table::GetColumn(DataId id) const {
  const auto found = std::ranges::find(*_columns, id, &Column::id);
  if (found == _columns->end()) throw std::out_of_range("The table has no column of that identifier.");
  return *found;
}

std::shared_ptr<Row> Table::NewRow(std::optional<DataId> id) {
  if (id && FindRow(*id)) throw std::invalid_argument("The table already has a row of that identifier.");
  Append(id ? *id : NextRowId());
  // A copy of the pointer, because a listener may add further rows and so make `_rows` move its
  // elements.
  const auto row = _rows.back();
  GameDatabase::Events().onRowAdded.Emit(*this, *row);
  return row;
}

std::shared_ptr<Row> Table::FindRow(DataId id) const {
  const auto found = std::ranges::find(_rows, id, &Row::Id);
  return found == _rows.end() ? nullptr : *found;
}

Row& Table::Append(DataId id) { return *_rows.emplace_back(std::make_shared<Row>(id, _columns)); }

DataId Table::NextRowId() const {
  // Rows with identifiers of the caller's choice may already occupy this one. With rows at offsets
  // 0, 1 and 3, the search starts at 3, finds it taken and settles on 4.
  DataId id{_id.high, FIRST_ROW_ID + _rows.size()};
  while (FindRow(id)) ++id.low;
  return id;
}

}  // namespace Game::Service::Database
