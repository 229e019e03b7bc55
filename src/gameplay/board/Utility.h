#pragma once

#include <span>
#include <stdexcept>
#include <vector>

#include "gameplay/level/LevelData.h"

class Object;

// Cells and points of the board in play, which is centred on the world's origin.
namespace Game::MainGame::Gameplay::Utility {

// The centre of a cell.
Vec2 GridToLocal(Cell cell);
std::vector<Vec2> GridToLocal(std::span<const Cell> cells);
Cell LocalToGrid(Vec2 point);
bool IsOutOfBounds(Cell cell);
void SetPos(Object& object, int x, int y);

float GetLength(std::span<const Cell> path);
float GetLength(std::span<const Vec2> path);
// Never beyond `b`.
inline Vec2 GetPointAtDistance(Vec2 a, Vec2 b, float distance) { return MoveTowards(a, b, distance); }
inline Vec2 GetMidPoint(Vec2 a, Vec2 b) { return (a + b) / 2.0f; }
inline Vec2 Multiply(Cell cell, float factor) { return Vec2(cell) * factor; }

// Each iteration puts a point halfway between every two neighbours.
std::vector<Vec2> InsertMidpoints(std::vector<Vec2> input, int iterations);
std::vector<Vec2> InsertMidpointsArray(std::span<const Vec2> input, int iterations);

template <class T>
std::vector<T> AddAt(std::vector<T> array, std::size_t index, T value) {
  if (index > array.size()) throw std::out_of_range("index");
  array.insert(array.begin() + index, std::move(value));
  return array;
}

template <class T>
std::vector<T> RemoveAt(std::vector<T> array, std::size_t index) {
  if (index >= array.size()) throw std::out_of_range("index");
  array.erase(array.begin() + index);
  return array;
}

}  // namespace Game::MainGame::Gameplay::Utility
