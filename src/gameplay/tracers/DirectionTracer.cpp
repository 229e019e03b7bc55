/*
 * Draws a line from the arrow's head that lengthens for a second. Init stores the start and
 * direction that Show reads, so it comes first; Hide ends the motion and clears the line.
 */
#include "gameplay/tracers/DirectionTracer.h"

#include "engine/tween/Motion.h"
#include "gameplay/Common.h"
#include "gameplay/board/Utility.h"

namespace Game::MainGame::Gameplay {

namespace {

constexpr float REACH = 100;

}  // namespace

void DirectionTracer::Init(const MovementData& movement) {
  _direction = movement.GetDir3();
  _startPoint = Utility::GridToLocal(movement.position);
}

void DirectionTracer::Show() {
  ChangeColor(Common::ColorConfig().arrowTraceColor);
  GetObject().SetActive(true);
  // Both points begin at the head, so the line starts without length and drawTo has a point 1 to
  // move.
  _lineRenderer->SetPoints({_startPoint, _startPoint});
  const auto drawTo = [this](Vec2 tip) { _lineRenderer->SetPoint(1, tip); };
  _motionHandle.Replace(
      Motion::Value(_startPoint, _startPoint + _direction * REACH, 1s, Ease::Linear, drawTo), WhileEnabled());
}

void DirectionTracer::ShowGreen() {
  Show();
  // This has to follow Show, which sets its own colour.
  ChangeColor(Common::ColorConfig().arrowGoAwayColor);
}

void DirectionTracer::Hide() {
  _motionHandle.Kill();
  GetObject().SetActive(false);
  _lineRenderer->ClearPoints();
}

}  // namespace Game::MainGame::Gameplay
