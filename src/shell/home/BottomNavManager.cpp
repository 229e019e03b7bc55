/*
 * Places the screens side by side on a strip, and on a click slides the strip and the highlight to
 * the chosen index. FitToScreen has to measure first, because both slides are multiples of the
 * widths it stores. It ends by selecting the current index again, so a resize keeps the player's
 * screen.
 */
#include "shell/home/BottomNavManager.h"

#include "engine/core/Log.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Canvas.h"

namespace Game::MainGame {
namespace {

constexpr Seconds SLIDE_TIME = 200ms;
// From one screen to the next, in screen widths.
constexpr float SCREEN_SPACING = 1.5f;

Motion SlideTo(Handle<RectTransform> rect, float x, Easing ease) {
  const Vec2 from = rect->AnchoredPosition();
  return Motion::Value(from, Vec2(x, from.y), SLIDE_TIME, std::move(ease),
                       [rect](Vec2 position) { rect->SetAnchoredPosition(position); });
}

}  // namespace

void BottomNavManager::Start() {
  FitToScreen();
  Canvas::OnResized().Subscribe(WhileAlive(), this, &BottomNavManager::FitToScreen);
}

void BottomNavManager::FitToScreen() {
  _width = Canvas::Size().x;
  _widthButton = RectOf(*this).Size().x / 3;
  Log::Info("Bottom navigation: screen width {}, button width {}", _width, _widthButton);
  buttonMove->SetSize({_widthButton, buttonMove->Size().y});
  for (int i = 0; i < std::ssize(listScreens); ++i) listScreens[i]->SetAnchoredPosition({ScreenOffset(i), 0});
  OnButtonNavHomeClicked(_selected);
}

void BottomNavManager::OnButtonNavHomeClicked(int index) {
  _selected = index;
  for (int i = 0; i < std::ssize(listButtons); ++i) listButtons[i]->SetActive(i == index);
  MoveButton(index);
  MoveScreen(index);
}

void BottomNavManager::MoveButton(int index) {
  // With buttons 360 wide, indices 0, 1 and 2 put the highlight at -360, 0 and 360.
  SlideTo(buttonMove, _widthButton * static_cast<float>(index - MIDDLE), _animationCurve)
      .Play(WhileAlive(), {.group = _buttonSlide.Renew()});
}

void BottomNavManager::MoveScreen(int index) {
  SlideTo(totalScreen, -ScreenOffset(index), Ease::OutSine)
      .Play(WhileAlive(), {.group = _screenSlide.Renew()});
}

float BottomNavManager::ScreenOffset(int index) const {
  // At a width of 1000 the screens stand at -1500, 0 and 1500. MoveScreen negates this: choosing
  // index 2 moves the strip to -1500.
  return _width * static_cast<float>(index - MIDDLE) * SCREEN_SPACING;
}

}  // namespace Game::MainGame
