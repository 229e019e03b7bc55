#include "gameplay/level/LevelCheck.h"

#include <fmt/core.h>

#include <stdexcept>

#include "gameplay/board/Utility.h"

namespace Game::MainGame::Gameplay {
namespace {

constexpr int MAX_SIDE = 256;
// Room for a full board of the greatest size, even when every step is a diagonal one.
constexpr float MAX_PIECES = 1.5f * MAX_SIDE * MAX_SIDE;

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> fault, Args&&... args) {
  throw std::invalid_argument(
      "The level cannot be played: " + fmt::format(fault, std::forward<Args>(args)...) + ".");
}

void CheckSize(Vec2Int size) {
  if (size.x < 1 || size.y < 1) Refuse("its size {} x {} is not positive", size.x, size.y);
  if (size.x > MAX_SIDE || size.y > MAX_SIDE) Refuse("its size {} x {} is too large", size.x, size.y);
}

// A piece may lie off the board, as long as it lies near it.
void CheckCell(Cell cell) {
  const auto isNear = [](int coordinate) { return coordinate >= -MAX_SIDE && coordinate <= 2 * MAX_SIDE; };
  if (!isNear(cell.x) || !isNear(cell.y)) Refuse("the coordinates {},{} are too large", cell.x, cell.y);
}

void CheckArrow(const ArrowData& arrow, int index) {
  const auto& nodes = arrow.nodes;
  if (nodes.size() < 2) Refuse("arrow {} has fewer than two nodes", index);
  if (nodes.back() == nodes[nodes.size() - 2]) Refuse("arrow {} has no direction", index);
  if (arrow.color < Enum::ColorID::None || arrow.color > Enum::ColorID::Black) {
    Refuse("the colour of arrow {} is outside the palette", index);
  }
  for (Cell node : nodes) CheckCell(node);
}

void CheckObstacles(const LevelData& level) {
  for (const auto& blocker : level.wayBlockers) CheckCell(blocker.position);
  for (const auto& hole : level.blackHoles) CheckCell(hole.position);
  for (const auto& portal : level.portals) {
    CheckCell(portal.pos1);
    CheckCell(portal.pos2);
  }
}

// An arrow costs memory both for its nodes and for the way between them.
float CountPieces(const LevelData& level) {
  auto pieces =
      static_cast<float>(level.wayBlockers.size() + level.blackHoles.size() + 2 * level.portals.size());
  for (const auto& arrow : *level.arrows) {
    pieces += std::max(static_cast<float>(arrow.nodes.size()), Utility::GetLength(arrow.nodes));
  }
  return pieces;
}

}  // namespace

void RequirePlayable(const LevelData& level) {
  if (!level.arrows) Refuse("it has no \"arrows\"");
  CheckSize(level.size);
  for (int index = 0; const auto& arrow : *level.arrows) CheckArrow(arrow, index++);
  CheckObstacles(level);
  if (CountPieces(level) > MAX_PIECES) Refuse("its pieces are too many or too large");
}

}  // namespace Game::MainGame::Gameplay
