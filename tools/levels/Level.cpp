/*
 * Writes a level as JSON text, laid out by hand around compact dumps from the library. ToJson
 * turns each piece into an object, Field and ListField make the top-level entries, and ToText
 * joins them. The ordered JSON type keeps keys in the order they are written here.
 */
#include "Level.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace LevelMaker {

using Json = nlohmann::ordered_json;

// Stays outside the unnamed namespace: the library finds it through Cell's own namespace, also for
// the lists of nodes.
static void to_json(Json& json, const Cell& cell) { json = {{"x", cell.x}, {"y", cell.y}}; }

namespace {

// The colour is written as its number, so the order of the enum is part of the format.
Json ToJson(const Arrow& arrow) { return {{"color", arrow.color}, {"nodes", arrow.nodes}}; }
Json ToJson(const WayBlocker& blocker) {
  return {{"position", blocker.position}, {"lockTime", blocker.lockTime}};
}
Json ToJson(Cell blackHole) { return {{"position", blackHole}}; }
Json ToJson(const Portal& portal) {
  return {{"pos1", portal.pos1}, {"pos2", portal.pos2}, {"colorID", portal.color}};
}

std::string Field(std::string_view key, const Json& value) {
  return fmt::format("\"{}\": {}", key, value.dump());
}

std::string ListField(std::string_view key, const auto& pieces) {
  std::vector<std::string> lines;
  for (const auto& piece : pieces) lines.push_back(ToJson(piece).dump());
  return fmt::format("\"{}\": [\n    {}\n  ]", key, fmt::join(lines, ",\n    "));
}

}  // namespace

// Optional parts are left out when empty, while the arrows are always written.
std::string ToText(const Level& level) {
  std::vector fields{Field("size", level.size), Field("timeLimit", level.timeLimit)};
  if (!level.name.empty()) fields.push_back(Field("name", level.name));
  fields.push_back(ListField("arrows", level.arrows));
  if (!level.wayBlockers.empty()) fields.push_back(ListField("wayBlockers", level.wayBlockers));
  if (!level.blackHoles.empty()) fields.push_back(ListField("blackHoles", level.blackHoles));
  if (!level.portals.empty()) fields.push_back(ListField("portals", level.portals));
  return fmt::format("{{\n  {}\n}}\n", fmt::join(fields, ",\n  "));
}

}  // namespace LevelMaker
