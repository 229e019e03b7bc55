/*
 * Sets the text and shows the panel, then a detached task waits 1.5 seconds, slides the holder
 * from y 0 to minus twice its height, and closes the panel.
 */
#include "shell/flow/LevelNamePanel.h"

#include "engine/tween/Motion.h"

namespace Game::MainGame {

void LevelNamePanel::SetUp(const std::string& message) {
  _text->SetText(message);
  Show();
}

void LevelNamePanel::Show() {
  Panel::Show();
  SlideAway().Forget();
}

Task<> LevelNamePanel::SlideAway() {
  co_await Delay(1500ms, WhileAlive());
  const auto setY = [this](float y) { _holder->SetAnchoredPosition({_holder->AnchoredPosition().x, y}); };
  co_await Motion::Value(0.0f, -2 * _holder->SizeDelta().y, 500ms, Ease::InOutSine, setY).Play(WhileAlive());
  Close();
}

}  // namespace Game::MainGame
