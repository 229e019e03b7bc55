#include "Weaver.h"

#include <algorithm>

#include "Flaws.h"

namespace LevelMaker {
namespace {

constexpr int ROUNDS_PER_ARROW = 100;
// How much worse a board may get in an early round, so that the search leaves dead ends.
constexpr int FIRST_TOLERANCE = 40;

// Bars a lane, the lanes of the arrows that lie on it, and so on.
void Bar(const Board& board, const Lane& lane, Grid<char>& barred) {
  for (Cell cell : lane.cells) {
    if (std::exchange(barred[cell], true)) continue;
    if (const int arrow = board.ArrowAt(cell); arrow != Board::NO_ARROW)
      Bar(board, board.LaneOf(arrow), barred);
  }
}

// The cells where the body of an arrow with this head would deadlock the board, or lie in its own sight.
Grid<char> BarredCells(const Board& board, Cell head, Cell direction) {
  Grid<char> barred(board.GetLevel().size, false);
  Bar(board, board.Trace(head, direction), barred);
  for (Cell cell = head + direction; barred.Contains(cell); cell = cell + direction) barred[cell] = true;
  return barred;
}

bool Holds(const Arrow& arrow, Cell cell) { return std::ranges::count(arrow.nodes, cell) > 0; }

}  // namespace

Weaver::Weaver(const Recipe& recipe, Random& random)
    : _recipe(recipe),
      _random(random),
      _cells(recipe.shape.Cells()),
      _meanLength(_cells.size() / recipe.arrows) {}

Board Weaver::Weave(Board board) {
  Fill(board);
  int flaws = CountFlaws(board, _recipe);
  const int rounds = ROUNDS_PER_ARROW * _recipe.arrows;
  Board trial = board;
  for (int left = rounds; left > 0; --left, trial = board) {
    Unpick(trial);
    Fill(trial);
    const int trialFlaws = CountFlaws(trial, _recipe);
    if (trialFlaws > flaws + FIRST_TOLERANCE * left / rounds) continue;
    board = trial;
    flaws = trialFlaws;
  }
  return board;
}

void Weaver::Unpick(Board& board) {
  Cell cell = _random.Pick(_cells);
  for (int steps = _random.Between(1, 5); steps > 0; --steps, cell = cell + _random.Pick(DIRECTIONS)) {
    if (const int arrow = board.ArrowAt(cell); arrow != Board::NO_ARROW) board.Remove(arrow);
  }
}

void Weaver::Fill(Board& board) {
  std::vector<Cell> gaps;
  std::ranges::copy_if(_cells, std::back_inserter(gaps), [&](Cell cell) { return board.IsEmpty(cell); });
  _random.Shuffle(gaps);
  for (Cell gap : gaps) {
    if (board.IsEmpty(gap) && !ExtendTail(board, gap)) StartSnake(board, gap);
  }
}

void Weaver::StartSnake(Board& board, Cell head) {
  auto directions = DIRECTIONS;
  _random.Shuffle(directions);
  for (Cell direction : directions) {
    const Cell neck = head - direction;
    if (!CanEnter(board, head, neck)) continue;
    const auto barred = BarredCells(board, head, direction);
    if (barred[head] || barred[neck]) continue;
    Arrow arrow{{neck, head}};
    Grow(board, arrow, barred);
    return board.Add(std::move(arrow));
  }
}

bool Weaver::ExtendTail(Board& board, Cell gap) {
  for (Cell direction : DIRECTIONS) {
    const Cell tail = gap + direction;
    const int index = board.ArrowAt(tail);
    if (index == Board::NO_ARROW || board.GetLevel().arrows[index].nodes.front() != tail) continue;
    Arrow arrow = board.GetLevel().arrows[index];
    if (std::ssize(arrow.nodes) >= PickLength() || !CanEnter(board, tail, gap)) continue;
    if (BarredCells(board, arrow.Head(), arrow.Direction())[gap]) continue;
    arrow.nodes.insert(arrow.nodes.begin(), gap);
    board.Remove(index);
    board.Add(std::move(arrow));
    return true;
  }
  return false;
}

// Grows backwards from the tail. Each snake has its own liking for straight runs.
void Weaver::Grow(const Board& board, Arrow& arrow, const Grid<char>& barred) {
  const int straightness = _random.Between(1, 6);
  for (const int length = PickLength(); std::ssize(arrow.nodes) < length;) {
    const Cell tail = arrow.nodes[0];
    std::vector<Cell> lots;
    for (Cell direction : DIRECTIONS) {
      const Cell cell = tail + direction;
      if (!CanEnter(board, tail, cell) || barred[cell] || Holds(arrow, cell)) continue;
      const int liking = direction == tail - arrow.nodes[1] ? straightness : 1;
      lots.insert(lots.end(), liking * Snugness(board, arrow, cell), cell);
    }
    if (lots.empty()) return;
    arrow.nodes.insert(arrow.nodes.begin(), _random.Pick(lots));
  }
}

bool Weaver::CanEnter(const Board& board, Cell from, Cell to) const {
  return board.IsEmpty(to) && _recipe.shape.tints[to] == _recipe.shape.tints[from];
}

// Snakes that hug their neighbours leave fewer gaps.
int Weaver::Snugness(const Board& board, const Arrow& arrow, Cell cell) const {
  const int closedSides = std::ranges::count_if(DIRECTIONS, [&](Cell direction) {
    return !CanEnter(board, cell, cell + direction) || Holds(arrow, cell + direction);
  });
  return closedSides * closedSides;
}

// Longer than the mean on the whole, since most snakes run out of room first.
int Weaver::PickLength() {
  const bool isLong = _random.Below(3) == 0;
  return isLong ? _random.Between(2 * _meanLength, 4 * _meanLength) : _random.Between(3, 2 * _meanLength);
}

}  // namespace LevelMaker
