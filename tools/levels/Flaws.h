#pragma once

#include "Board.h"
#include "Recipe.h"

namespace LevelMaker {

// How far a board that can be won is from its recipe and from being fun; less is better.
int CountFlaws(const Board& board, const Recipe& recipe);

}  // namespace LevelMaker
