#include "Colors.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

#include "Board.h"

namespace LevelMaker {
namespace {

using enum Color;
using Palette = std::vector<Color>;

constexpr int TRIES = 300;
// The game colours an arrow that comes out of a portal by its index, from the first six colours.
constexpr int INDEX_COLORS = 6;

// The plain boards take turns at these.
const std::vector<Palette> THEMES{
    {Red, Blue, Green, Yellow, Purple, Pink, Cyan, Orange, Lime},
    {Pink, Cyan, Yellow, Purple, Lime, Blue},
    {Red, Blue, Green, Yellow, Purple, Pink, Orange},
    {Red, Orange, Yellow, Pink, Purple, Cyan},
    {Red, Blue, Green, Yellow, Purple, Pink, Cyan, DarkGreen, Orange, Lime, DarkViolet},
    {Green, Lime, Yellow, Orange, DarkGreen, Pink, Cyan},
    {Blue, Cyan, Green, Purple, Orange, Yellow},
};

// An outline's tints, the truest colour first.
const std::map<char, Palette> TINTS{
    {'r', {Red, Pink, Orange, Purple, Yellow, DarkViolet}},
    {'y', {Yellow, Orange, Red, Lime, Pink, Green}},
    {'g', {Green, Lime, DarkGreen, Cyan, Yellow, Blue}},
    {'b', {Blue, Cyan, Purple, DarkViolet, Green, Pink}},
    {'v', {Purple, Pink, DarkViolet, Blue, Red, Cyan}},
};

// The colours for a tint, best first. A theme offers its least used colours first.
Palette Choices(char tint, const Level& level, const Recipe& recipe) {
  if (TINTS.contains(tint)) return TINTS.at(tint);
  if (tint != Shape::ANY_TINT)
    throw std::runtime_error(
        fmt::format("The outline of level {} has '{}', which is no tint", recipe.number, tint));
  Palette theme = THEMES[recipe.number % THEMES.size()];
  std::ranges::sort(theme, {}, [&](Color color) {
    return std::pair(std::ranges::count(level.arrows, color, &Arrow::color), color);
  });
  return theme;
}

bool Touches(const Board& board, const Level& level, int arrow, Color color) {
  return std::ranges::any_of(level.arrows[arrow].nodes, [&](Cell node) {
    return std::ranges::any_of(DIRECTIONS, [&](Cell direction) {
      const int other = board.ArrowAt(node + direction);
      return other != Board::NO_ARROW && level.arrows[other].color == color;
    });
  });
}

// Those bound to one colour go first, then the long ones, which have the most neighbours and set the tone.
std::vector<int> PaintingOrder(const Board& board) {
  std::vector<int> order;
  for (int arrow = 0; arrow < board.ArrowCount(); ++arrow) order.push_back(arrow);
  std::ranges::sort(order, std::greater(), [&](int arrow) {
    return std::tuple(board.PassesPortal(arrow), board.GetLevel().arrows[arrow].nodes.size(), arrow);
  });
  return order;
}

bool TryPaint(Level& level, const Recipe& recipe) {
  const Board board(level);
  for (int arrow : PaintingOrder(board)) {
    const Palette choices = board.PassesPortal(arrow)
                                ? Palette{static_cast<Color>(arrow % INDEX_COLORS + 1)}
                                : Choices(recipe.shape.tints[level.arrows[arrow].Head()], level, recipe);
    const auto color =
        std::ranges::find_if(choices, [&](Color c) { return !Touches(board, level, arrow, c); });
    if (color == choices.end()) return false;
    level.arrows[arrow].color = *color;
  }
  return true;
}

}  // namespace

bool Paint(Level& level, const Recipe& recipe, Random& random) {
  for (int tries = 0; tries < TRIES; ++tries) {
    for (auto& arrow : level.arrows) arrow.color = None;
    random.Shuffle(level.arrows);
    if (TryPaint(level, recipe)) return true;
  }
  return false;
}

}  // namespace LevelMaker
