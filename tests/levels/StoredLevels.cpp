/*
 * Reads the shipped level files back into Level values for the tests. StoredText gives the raw
 * text of one file, and StoredLevels parses all of them on first use and keeps the result for the
 * rest of the process.
 */
#include "StoredLevels.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

#include "support/ShippedConfig.h"

namespace LevelMaker {
namespace {

using nlohmann::json;

Cell ReadCell(const json& cell) { return {cell.at("x"), cell.at("y")}; }

Arrow ReadArrow(const json& text) {
  Arrow arrow{.color = text.at("color")};
  for (const auto& node : text.at("nodes")) arrow.nodes.push_back(ReadCell(node));
  return arrow;
}

// Takes its own copy because [] on a missing key inserts a null, over which the loops run zero
// times. Obstacle lists may thus be absent, while a missing size, time limit or arrow list throws.
Level ReadLevel(json text) {
  Level level{ReadCell(text.at("size")), text.at("timeLimit"), text.value("name", "")};
  for (const auto& arrow : text.at("arrows")) level.arrows.push_back(ReadArrow(arrow));
  for (const auto& hole : text["blackHoles"]) level.blackHoles.push_back(ReadCell(hole.at("position")));
  for (const auto& blocker : text["wayBlockers"]) {
    level.wayBlockers.push_back({ReadCell(blocker.at("position")), blocker.at("lockTime")});
  }
  for (const auto& pair : text["portals"]) {
    level.portals.push_back({ReadCell(pair.at("pos1")), ReadCell(pair.at("pos2")), pair.at("colorID")});
  }
  return level;
}

}  // namespace

std::string StoredText(int number) {
  // Binary mode leaves line endings alone, so that the text can be compared exactly with what the
  // generator writes.
  std::ifstream file(LEVEL_FOLDER / fmt::format("lv{}.json", number), std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("Level {} is missing", number));
  return {std::istreambuf_iterator<char>(file), {}};
}

const std::map<int, Level>& StoredLevels() {
  static const auto s_levels = [] {
    std::map<int, Level> levels;
    const int count = ShippedLevelCount();
    for (int number = 1; number <= count; ++number) {
      levels[number] = ReadLevel(json::parse(StoredText(number)));
    }
    return levels;
  }();
  return s_levels;
}

}  // namespace LevelMaker
