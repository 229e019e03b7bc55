/*
 * Follows the controller's heart count with a row of images. Enabling restores the colour and
 * scale that earlier losses changed, then clears the images beyond the count. After that, each
 * fall animates an image and flashes the edge.
 */
#include "shell/hud/HeartView.h"

#include "engine/tween/Motion.h"
#include "gameplay/GameController.h"

namespace Game::MainGame {

void HeartView::OnEnable() {
  auto& hearts = Gameplay::GameController::Instance().currentHeart;
  Reset();
  // Read before subscribing, so that the same value arriving again is not taken for a loss.
  _currentHeart = hearts.Get();
  hearts.Subscribe(WhileEnabled(), [this](int value) { OnHeartChanged(value); });
  SetUp();
}

void HeartView::Reset() {
  for (const Handle<Image>& heart : _hearts) {
    heart->SetColor(Color::WHITE);
    heart->GetObject().SetLocalScale(1);
  }
}

void HeartView::SetUp() {
  for (int index = 0; const Handle<Image>& heart : _hearts) {
    if (index++ >= _currentHeart) heart->SetColor(Color::CLEAR);
  }
}

void HeartView::OnHeartChanged(int value) {
  if (value < 0) return;
  // The exchange stores the new count and returns the old one, so a rise is recorded without an
  // animation.
  const bool hasFallen = value < std::exchange(_currentHeart, value);
  if (!hasFallen) return;
  // A fall from 3 to 2 takes the image at index 2.
  if (value < std::ssize(_hearts)) MakeDisappear(_hearts[value]);
  _flash.Replace(Flash(), WhileAlive());
}

// Up and back from whatever the edge shows: a heart lost during the last one's flash does not put it out
// first.
Motion HeartView::Flash() const {
  const auto alpha = [border = _redBorder] { return border->Alpha(); };
  const auto apply = [border = _redBorder](float value) { border->SetAlpha(value); };
  return Motion::Sequence({Motion::Toward<float>(alpha, 1, 300ms, Ease::OutCubic, apply),
                           Motion::Toward<float>(alpha, 0, 300ms, Ease::InCubic, apply)});
}

void HeartView::MakeDisappear(Handle<Image> image) {
  Motion::Scale(image->GetObject(), 1.5f, 500ms, Ease::InQuad).Play(WhileAlive());
  Motion::Fade(image, 1, 0, 500ms, Ease::InQuad).After(250ms).Play(WhileAlive());
}

}  // namespace Game::MainGame
