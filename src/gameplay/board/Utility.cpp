/*
 * Converts between cells and points, with the size of the board in play read anew on each call,
 * and measures and refines paths. A result therefore fits only the board for which it was
 * computed.
 */
#include "gameplay/board/Utility.h"

#include <glm/common.hpp>

#include "engine/core/Polyline.h"
#include "engine/scene/Object.h"
#include "gameplay/Common.h"

namespace Game::MainGame::Gameplay::Utility {
namespace {

Vec2 HalfBoard() { return Vec2(Common::BoardSize()) / 2.0f; }

}  // namespace

// The added half moves from a cell's corner to its centre. On a board of 6 by 8, cell 0,0 lies at
// -2.5,-3.5 tiles.
Vec2 GridToLocal(Cell cell) { return (Vec2(cell) + 0.5f - HalfBoard()) * Constant::TileSize; }

std::vector<Vec2> GridToLocal(std::span<const Cell> cells) {
  std::vector<Vec2> centres;
  centres.reserve(cells.size());
  for (Cell cell : cells) centres.push_back(GridToLocal(cell));
  return centres;
}

// Rounds down, not towards zero: a point just left of the board gives column -1, which
// IsOutOfBounds can tell from column 0.
Cell LocalToGrid(Vec2 point) { return glm::floor((point + HalfBoard()) / Constant::TileSize); }

bool IsOutOfBounds(Cell cell) {
  const Vec2Int size = Common::BoardSize();
  return cell.x < 0 || cell.y < 0 || cell.x >= size.x || cell.y >= size.y;
}

void SetPos(Object& object, int x, int y) { object.SetPosition(GridToLocal(Cell(x, y))); }

float GetLength(std::span<const Cell> path) { return PathLength(path); }
float GetLength(std::span<const Vec2> path) { return PathLength(path); }

// Each round turns n points into 2n - 1, so 3 points become 5 and then 9. Fewer than two points
// come back unchanged.
std::vector<Vec2> InsertMidpoints(std::vector<Vec2> input, int iterations) {
  for (; iterations > 0 && input.size() > 1; --iterations) {
    std::vector<Vec2> finer{input.front()};
    for (std::size_t i = 1; i < input.size(); ++i) {
      finer.insert(finer.end(), {GetMidPoint(input[i - 1], input[i]), input[i]});
    }
    input = std::move(finer);
  }
  return input;
}

std::vector<Vec2> InsertMidpointsArray(std::span<const Vec2> input, int iterations) {
  return InsertMidpoints({input.begin(), input.end()}, iterations);
}

}  // namespace Game::MainGame::Gameplay::Utility
