/*
 * Lays out the board's share of the main scene: controller, camera, gestures, background and
 * board.
 */
#include "content/board/BoardContent.h"
#include "content/board/BoardLayer.h"
#include "content/theme/Palette.h"
#include "gameplay/GameController.h"
#include "gameplay/camera/GestureHandler.h"
#include "gameplay/colors/BackgroundRenderer.h"

namespace Game::MainGame::Gameplay {

namespace {

void BuildBackground(Object& root) {
  auto& background = root.Add<GradientImageBackground>();
  background._image = root.Add<GradientRenderer>();
  // The renderer is in place and on the rearmost layer before a gradient is asked for.
  background._image->SetSortingLayer(BoardLayer::Background);
  background.ShowGradientOf(1);
}

}  // namespace

void BuildBoardScene(Object& root) {
  auto& controller = root.AddChild("GameController").Add<GameController>();
  auto& camera = root.AddChild("Main Camera").Add<Camera>();
  camera.SetBackground(theme::NIGHT);
  root.AddChild("GestureHandler", [&](Object& object) { object.Add<GestureHandler>()._mainCamera = camera; });
  root.AddChild("Background", BuildBackground);
  // The controller was created first, for the sake of the start order, and so gets its board only
  // here, once that exists.
  controller._board = root.AddChild("Board").Add<Board>();
}

}  // namespace Game::MainGame::Gameplay
