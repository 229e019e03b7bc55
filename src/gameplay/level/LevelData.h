#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/ColorID.h"
#include "engine/core/Math.h"

namespace Game::MainGame::Gameplay {

// A column, counted from the left, and a row, counted from the bottom.
using Cell = Vec2Int;

struct ArrowData {
  // From tail to head.
  std::vector<Cell> nodes;
  // None lets the board choose.
  Enum::ColorID color = Enum::ColorID::None;

  bool IsIntersect(const ArrowData& other) const;
  bool IsIntersect(Cell cell) const;
};

struct WayBlockerData {
  Cell position{0};
  // How many arrows must leave before it opens.
  int lockTime = 0;
};

struct BlackHoleData {
  Cell position{0};
};

struct PortalData {
  Cell pos1{0};
  Cell pos2{0};
  int colorID = 0;
};

class ILevelData {
 public:
  virtual ~ILevelData() = default;
  virtual void Validate() const = 0;
};

// One board as its text describes it. The fields are the keys of that text.
struct LevelData : ILevelData {
  Vec2Int size{6, 8};
  // In seconds.
  int timeLimit = 180;
  std::string name;
  // A text without this list can be read, but not played.
  std::optional<std::vector<ArrowData>> arrows;
  std::vector<WayBlockerData> wayBlockers;
  std::vector<BlackHoleData> blackHoles;
  std::vector<PortalData> portals;

  // What follows the level's number in its title.
  std::string GetName() const { return name.empty() ? "" : ": " + name; }
  int ArrowCount() const { return arrows ? static_cast<int>(arrows->size()) : 0; }
  // Any level may be held; RequirePlayable decides whether it may be played.
  void Validate() const override {}
};

// The level in play. A replay shares its data, so nothing may change that.
struct LevelSession {
  std::shared_ptr<const LevelData> levelData;
  // The number that was asked for.
  int levelIndex = 0;
  // The number of the text that was loaded; 0 for a pasted one.
  int levelLoadIndex = 0;
  bool isRandomLevel = false;
};

}  // namespace Game::MainGame::Gameplay
