#pragma once

#include "Board.h"
#include "Random.h"
#include "Recipe.h"

namespace LevelMaker {

// Fills a shape with snakes, then again and again unpicks a small patch and weaves it anew, keeping what
// brings the board closer to its recipe. No snake is ever laid across the way of one that it waits for, so
// every board on the way can be won.
class Weaver {
 public:
  Weaver(const Recipe& recipe, Random& random);

  // The board holds its black holes and portals, and no way blockers yet.
  Board Weave(Board board);

 private:
  void Unpick(Board& board);
  void Fill(Board& board);
  void StartSnake(Board& board, Cell head);
  bool ExtendTail(Board& board, Cell gap);
  void Grow(const Board& board, Arrow& arrow, const Grid<char>& barred);
  bool CanEnter(const Board& board, Cell from, Cell to) const;
  int Snugness(const Board& board, const Arrow& arrow, Cell cell) const;
  int PickLength();

  const Recipe& _recipe;
  Random& _random;
  std::vector<Cell> _cells;
  int _meanLength;
};

}  // namespace LevelMaker
