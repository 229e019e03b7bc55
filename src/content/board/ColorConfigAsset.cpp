/*
 * Reads the board's colours from a JSON file into a ColorConfig: the arrow colours, a set of
 * sprites for each snake, and the backgrounds. A missing key, an unreadable colour or too few
 * backgrounds ends the load with a JsonError that names the file, so the caller gets a whole
 * config or none.
 */
#include <fmt/core.h>

#include "content/board/BoardContent.h"
#include "engine/assets/AssetFiles.h"
#include "foundation/json/Json.h"

namespace Game::MainGame::Gameplay {

namespace {

constexpr const char* COLORS_FILE = "config/board_colors.json";
// The colours in which the snake's art is drawn, by their names in the palette.
constexpr std::pair<const char*, std::uint32_t> KEY_COLORS[] = {
    {"light", 0x9cf0ae}, {"base", 0x3fcf6a}, {"shade", 0x25a850}, {"outline", 0x17753a}};

Color ReadColor(const Json& text) {
  if (const auto color = ParseHtmlColor(text.get<std::string>())) return *color;
  throw JsonError(text.dump() + " is not a colour.");
}

std::uint32_t ToRgb(Color color) {
  return RoundToInt(color.r * 255) << 16 | RoundToInt(color.g * 255) << 8 | RoundToInt(color.b * 255);
}

ColorData ReadSnake(const Json& snake) {
  std::vector<ColorSwap> swaps;
  // Each swap replaces one colour of the drawing with the snake's own. A snake that lacks one of
  // the names makes at() throw.
  for (const auto& [name, key] : KEY_COLORS) swaps.push_back({key, ToRgb(ReadColor(snake.at(name)))});
  const auto color = FromJson<Enum::ColorID>(snake.at("color"));
  return {.color = color,
          .name = EnumName(color),
          .head = Sprite("board/snake_head", swaps),
          .body = Sprite("board/snake_body", swaps),
          .tailJoint = Sprite("board/snake_tail_joint", swaps),
          .tail = Sprite("board/snake_tail", swaps)};
}

// AddGradient passes over a text it cannot read; here that would leave the level background short.
void ReadBackgrounds(const Json& backgrounds, ColorConfig& config) {
  for (const Json& topToBottom : backgrounds) {
    const std::size_t before = config.bgData.size();
    config.AddGradient(topToBottom.get<std::string>());
    // The size is the only sign of whether the text was taken: if the list has not grown, it was
    // not.
    if (config.bgData.size() == before) throw JsonError(topToBottom.dump() + " is not a background.");
  }
  // More backgrounds than needed are accepted.
  if (std::ssize(config.bgData) < ColorConfig::GRADIENT_COUNT)
    throw JsonError(fmt::format("There are {} backgrounds, and the level background needs {}.",
                                config.bgData.size(), ColorConfig::GRADIENT_COUNT));
}

}  // namespace

// The try spans the whole function, so errors from reading and parsing the file reach the catch as
// well.
ColorConfig LoadColorConfig() try {
  const Json json = Json::parse(AssetFiles::Read(COLORS_FILE));
  ColorConfig config{.arrowColor = ReadColor(json.at("arrowColor")),
                     .arrowTraceColor = ReadColor(json.at("arrowTraceColor")),
                     .arrowFailedColor = ReadColor(json.at("arrowFailedColor")),
                     .arrowHighlightColor = ReadColor(json.at("arrowHighlightColor")),
                     .arrowGoAwayColor = ReadColor(json.at("arrowGoAwayColor"))};
  for (const Json& snake : json.at("snakes")) config.colors.push_back(ReadSnake(snake));
  ReadBackgrounds(json.at("backgrounds"), config);
  return config;
} catch (const std::exception& error) {
  throw JsonError(std::string(COLORS_FILE) + " cannot be read: " + error.what());
}

}  // namespace Game::MainGame::Gameplay
