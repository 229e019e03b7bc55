#pragma once

#include <array>
#include <vector>

namespace LevelMaker {

// A column from the left and a row from the bottom; also a step between cells, or a board's size.
struct Cell {
  int x = 0;
  int y = 0;

  bool operator==(const Cell&) const = default;
  Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
  Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
};

inline constexpr std::array<Cell, 4> DIRECTIONS{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

// One value for each cell of a board. A grid of flags holds char: a vector of bool gives no reference to a
// cell.
template <typename T>
class Grid {
 public:
  Grid(Cell size, T value) : _size(size), _values(size.x * size.y, value) {}

  Cell Size() const { return _size; }
  bool Contains(Cell cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y;
  }
  decltype(auto) operator[](Cell cell) { return _values[cell.y * _size.x + cell.x]; }
  T operator[](Cell cell) const { return _values[cell.y * _size.x + cell.x]; }

 private:
  Cell _size;
  std::vector<T> _values;
};

}  // namespace LevelMaker
