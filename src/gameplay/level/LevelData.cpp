/*
 * Tests whether arrows share a node, or one has a node on a cell. Cells between nodes are not
 * considered.
 */
#include "gameplay/level/LevelData.h"

#include <algorithm>

namespace Game::MainGame::Gameplay {

bool ArrowData::IsIntersect(const ArrowData& other) const {
  return std::ranges::any_of(nodes, [&](Cell node) { return other.IsIntersect(node); });
}

bool ArrowData::IsIntersect(Cell cell) const { return std::ranges::find(nodes, cell) != nodes.end(); }

}  // namespace Game::MainGame::Gameplay
