#pragma once

#include "engine/scene/Object.h"
#include "gameplay/colors/ColorConfig.h"

namespace Game::MainGame::Gameplay {

enum class ArrowView { Snake, Line };

// Adds the pieces, the colours and the level texts to the catalogue.
void RegisterBoard();
// For the levels that start from now on.
void UseArrowView(ArrowView view);

// The board's share of the main scene. It comes before every part that asks for the controller, so that the
// controller starts first.
void BuildBoardScene(Object& root);

void BuildSnakeArrow(Object& root);
void BuildLineArrow(Object& root);
void BuildBody(Object& root);
void BuildGrid(Object& root);
void BuildWayBlocker(Object& root);
void BuildBlackHole(Object& root);
void BuildPortal(Object& root);
ColorConfig LoadColorConfig();

}  // namespace Game::MainGame::Gameplay
