#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "gameplay/board/MovementData.h"

namespace Game::MainGame::Gameplay {

// The line that grows ahead of an arrow's head to show where it would go. It has an object to itself.
class DirectionTracer : public Component {
 public:
  // Filled by the template.
  Handle<LineRenderer> _lineRenderer;

  void Init(const MovementData& movement);
  // As the ruler draws it.
  void Show();
  // As the hint draws it.
  void ShowGreen();
  void Hide();
  bool IsShowing() const { return GetObject().IsActiveSelf(); }
  void ChangeColor(Color color) { _lineRenderer->SetColor(color); }

 private:
  Vec2 _direction{0};
  Vec2 _startPoint{0};
  Tween _motionHandle;
};

}  // namespace Game::MainGame::Gameplay
