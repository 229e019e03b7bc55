/*
 * Pauses the level when the panel is initialised, shows one introduction, and lifts the pause on
 * closing.
 */
#include "shell/tutorials/NewObjectIntroPanel.h"

#include "platform/localization/Localization.h"
#include "shell/flow/GamePause.h"

namespace Game::MainGame {

void NewObjectIntroPanel::PostInit() {
  Panel::PostInit();
  GamePause::Begin();
}

void NewObjectIntroPanel::Setup(const ObjectIntro& intro) {
  _nameText->SetText(Platform::Localize(intro.name));
  _preview->SetSprite(Sprite(_fakeBody.GetBool() ? intro.fakePreview : intro.preview));
  _text->SetText(Platform::Localize(intro.tutText));
  Show();
}

void NewObjectIntroPanel::Close() {
  // A repeated call while closing stops here, so the pause is not lifted twice.
  if (IsClosing()) return;
  Panel::Close();
  GamePause::Lift();
}

}  // namespace Game::MainGame
