#pragma once

#include <vector>

#include "engine/tween/Curve.h"
#include "engine/ui/RectTransform.h"
#include "shell/home/BottomNavHome.h"

namespace Game::MainGame {

// The bar at the foot of the home screen. It slides a strip of three screens, and a highlight among its
// buttons.
class BottomNavManager : public Component {
 public:
  // From 0 on the left to 2 on the right.
  void OnButtonNavHomeClicked(int index);
  void MoveButton(int index);
  void MoveScreen(int index);

  // Filled by the template.
  std::vector<Handle<BottomNavHome>> listButtons;
  std::vector<Handle<RectTransform>> listScreens;
  Handle<RectTransform> totalScreen;
  Handle<RectTransform> buttonMove;
  Curve _animationCurve;

 protected:
  void Start() override;

 private:
  static constexpr int MIDDLE = 1;

  void FitToScreen();
  float ScreenOffset(int index) const;

  float _widthButton = 0;
  float _width = 0;
  int _selected = MIDDLE;
  CancellationSource _buttonSlide;
  CancellationSource _screenSlide;
};

}  // namespace Game::MainGame
