/*
 * Turns a text file of outlines into shapes keyed by level number. ReadOutlines takes a level and
 * a name, hands the rows below them to ReadRows and ToShape, and goes on until the file ends.
 */
#include "Shape.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace LevelMaker {
namespace {

std::vector<std::string> ReadRows(std::istream& input) {
  std::vector<std::string> rows;
  for (std::string row; std::getline(input, row) && !row.empty();) rows.push_back(row);
  return rows;
}

Shape ToShape(const std::string& name, const std::vector<std::string>& rows) {
  if (rows.empty() ||
      std::ranges::any_of(rows, [&](const auto& row) { return row.size() != rows[0].size(); })) {
    throw std::runtime_error(fmt::format("The outline \"{}\" needs rows of one length", name));
  }
  const Cell size{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
  Shape shape{name, {size, Shape::ANY_TINT}};
  // Text runs from the top row down while y counts upwards: of three rows, y 0 reads rows[2].
  // Cells() gives the whole rectangle here, as each tint is still ANY_TINT when the list is made.
  for (Cell cell : shape.Cells()) shape.tints[cell] = rows[size.y - 1 - cell.y][cell.x];
  return shape;
}

}  // namespace

std::vector<Cell> Shape::Cells() const {
  std::vector<Cell> cells;
  for (int y = 0; y < tints.Size().y; ++y) {
    for (int x = 0; x < tints.Size().x; ++x) {
      if (Contains({x, y})) cells.push_back({x, y});
    }
  }
  return cells;
}

Outlines ReadOutlines(const std::filesystem::path& path) {
  std::ifstream input(path);
  Outlines outlines;
  int level = 0;
  for (std::string name; input >> level >> std::ws && std::getline(input, name);) {
    if (!outlines.emplace(level, ToShape(name, ReadRows(input))).second) {
      throw std::runtime_error(fmt::format("Level {} has two outlines", level));
    }
  }
  // A file that cannot be opened ends up here too, since its stream fails without reaching the
  // end.
  if (!input.eof()) throw std::runtime_error(fmt::format("Cannot read the outlines in {}", path.string()));
  return outlines;
}

}  // namespace LevelMaker
