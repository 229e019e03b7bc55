#include "Recipe.h"

#include <algorithm>
#include <array>

namespace LevelMaker {
namespace {

constexpr int LAST_OPENING_LESSON = 6;
constexpr int WAY_BLOCKER_LESSON = 15;
constexpr int BLACK_HOLE_LESSON = 31;
constexpr int FIRST_PORTAL = 32;

// A hard level at some points of the curve; those between are interpolated.
struct Milestone {
  int number;
  int width;
  int waves;
  int cellsPerTenArrows;
};

constexpr std::array<Milestone, 6> CURVE{{
    {1, 6, 4, 42},
    {10, 8, 7, 46},
    {20, 10, 10, 52},
    {50, 14, 14, 60},
    {100, 19, 20, 68},
    {LEVEL_COUNT, 24, 28, 74},
}};

// Levels come in fives: a breather, three that build up, and a hard one. Percentages of the curve.
struct Beat {
  int width;
  int waves;
  int secondsPerArrow;
};

constexpr std::array<Beat, 5> RHYTHM{{{74, 68, 5}, {84, 78, 5}, {90, 80, 5}, {92, 90, 4}, {100, 100, 4}}};

// One letter a level, repeated: way blockers, black holes, portals. The outlines, every fifth level, get no
// portals, which would dictate their colours.
constexpr std::array<std::string_view, 15> OBSTACLES{"",   "P", "W", "HP", "W", "H",   "P", "",
                                                     "WP", "H", "",  "W",  "H", "WHP", ""};

int Percent(int value, int percent) { return (value * percent + 50) / 100; }

int OnCurve(int number, int Milestone::* field) {
  const auto next =
      std::ranges::lower_bound(CURVE.begin() + 1, CURVE.end() - 1, number, {}, &Milestone::number);
  const Milestone& from = next[-1];
  const int progress = 100 * (number - from.number) / (next->number - from.number);
  return from.*field + Percent((*next).*field - from.*field, progress);
}

// As tall as fits between the widgets, or a little less for variety.
Shape Rectangle(int number, int width) {
  const int extraRows = number % 4 == 3 ? 2 : 3;
  return {.tints = {{width, width + extraRows}, Shape::ANY_TINT}};
}

// How many pieces of one kind; larger boards get more.
int ObstacleCount(int number, char kind, int first, int levelsPerExtra) {
  const bool isDue = OBSTACLES[(number - 1) % OBSTACLES.size()].find(kind) != std::string_view::npos;
  return isDue && number >= first ? 1 + (number - first) / levelsPerExtra : 0;
}

}  // namespace

bool IsHandMade(int number) {
  return number <= LAST_OPENING_LESSON || number == WAY_BLOCKER_LESSON || number == BLACK_HOLE_LESSON;
}

Recipe MakeRecipe(int number, const Outlines& outlines) {
  const Beat& beat = RHYTHM[(number - 1) % RHYTHM.size()];
  const int width = Percent(OnCurve(number, &Milestone::width), beat.width);
  const Shape shape = outlines.contains(number) ? outlines.at(number) : Rectangle(number, width);
  return {
      .number = number,
      .shape = shape,
      .arrows = 10 * static_cast<int>(shape.Cells().size()) / OnCurve(number, &Milestone::cellsPerTenArrows),
      .waves = Percent(OnCurve(number, &Milestone::waves), beat.waves),
      .secondsPerArrow = beat.secondsPerArrow,
      .wayBlockers = ObstacleCount(number, 'W', WAY_BLOCKER_LESSON, 40),
      .blackHoles = ObstacleCount(number, 'H', BLACK_HOLE_LESSON, 60),
      // Never more than one pair: portals all look alike, so a player could not tell whose twin is which.
      .portals = ObstacleCount(number, 'P', FIRST_PORTAL, LEVEL_COUNT),
  };
}

}  // namespace LevelMaker
