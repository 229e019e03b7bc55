/*
 * Turns the safe area from pixels into anchors, as fractions of the screen, and does so again when
 * a setting or the screen changes.
 */
#include "engine/ui/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void SafeArea::SetBottomMargin(float margin) {
  _bottomMargin = margin;
  Fit();
}

void SafeArea::SetReachesTop(bool reachesTop) {
  _reachesTop = reachesTop;
  Fit();
}

void SafeArea::OnEnable() {
  Canvas::OnResized().Subscribe(WhileEnabled(), this, &SafeArea::Fit);
  // Catches up with changes of the screen that were missed while it was disabled.
  Fit();
}

void SafeArea::CopyStateFrom(const Component& original) {
  const auto& other = static_cast<const SafeArea&>(original);
  _bottomMargin = other._bottomMargin;
  _reachesTop = other._reachesTop;
}

void SafeArea::Fit() {
  const Vec2 screen = Screen::Size();
  const Vec2 min = Screen::SafeArea().min / screen;
  const Vec2 max = Screen::SafeArea().max / screen;
  RectTransform& rect = RectOf(*this);
  // The margin is in canvas units, so it is divided by the canvas height: 96 of 1920 adds 0.05.
  rect.SetAnchors({min.x, min.y + _bottomMargin / Canvas::Size().y}, {max.x, _reachesTop ? 1 : max.y});
  rect.SetSizeDelta(Vec2(0));
}
