#include "shell/hud/HeartView.h"

#include "engine/tween/Motion.h"
#include "gameplay/GameController.h"

namespace Game::MainGame {

void HeartView::OnEnable() {
  auto& hearts = Gameplay::GameController::Instance().currentHeart;
  Reset();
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
  const bool hasFallen = value < std::exchange(_currentHeart, value);
  if (!hasFallen) return;
  if (value < std::ssize(_hearts)) MakeDisappear(_hearts[value]);
  Motion::Fade(_redBorder, 0, 1, 300ms, Ease::OutCubic).Yoyo(2).Play(WhileAlive());
}

void HeartView::MakeDisappear(Handle<Image> image) {
  Motion::Scale(image->GetObject(), 1.5f, 500ms, Ease::InQuad).Play(WhileAlive());
  Motion::Fade(image, 1, 0, 500ms, Ease::InQuad).After(250ms).Play(WhileAlive());
}

}  // namespace Game::MainGame
