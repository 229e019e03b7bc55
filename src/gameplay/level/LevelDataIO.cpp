#include "gameplay/level/LevelDataIO.h"

#include <fmt/core.h>

#include "engine/assets/Catalogue.h"
#include "foundation/json/Json.h"
#include "foundation/loader/AssetLoader.h"

namespace Game::MainGame::Gameplay {

// A cell as a text spells it.
struct CellRecord {
  int x = 0;
  int y = 0;
};

BOOST_DESCRIBE_STRUCT(CellRecord, (), (x, y))
BOOST_DESCRIBE_STRUCT(ArrowData, (), (nodes, color))
BOOST_DESCRIBE_STRUCT(WayBlockerData, (), (position, lockTime))
BOOST_DESCRIBE_STRUCT(BlackHoleData, (), (position))
BOOST_DESCRIBE_STRUCT(PortalData, (), (pos1, pos2, colorID))
BOOST_DESCRIBE_STRUCT(LevelData, (), (size, timeLimit, name, arrows, wayBlockers, blackHoles, portals))

}  // namespace Game::MainGame::Gameplay

template <>
struct nlohmann::adl_serializer<Vec2Int> {
  static void from_json(const Json& json, Vec2Int& cell) {
    const auto record = FromJson<Game::MainGame::Gameplay::CellRecord>(json);
    cell = {record.x, record.y};
  }
};

namespace Game::MainGame::Gameplay::LevelDataIO {

std::string AddressOf(int level) { return fmt::format("{}{}", LV, level); }

int CountShipped() {
  int count = 0;
  while (Catalogue::Has(AddressOf(count + 1))) ++count;
  return count;
}

Task<LevelData> GetLevelData(int level) {
  const auto asset = co_await AssetLoader::GetAssetAsync<TextAsset>(AddressOf(level));
  if (!asset) throw std::runtime_error(fmt::format("Level {} is not shipped.", level));
  co_return Deserialize(asset->text);
}

LevelData Deserialize(std::string_view json) { return FromJson<LevelData>(Json::parse(json)); }

}  // namespace Game::MainGame::Gameplay::LevelDataIO
