#include "shell/tutorials/NewObjectIntroPanel.h"

#include "gameplay/Events.h"

namespace Game::MainGame {

using Gameplay::GamePauseEvent;

void NewObjectIntroPanel::PostInit() {
  Panel::PostInit();
  EventManager::Raise(GamePauseEvent{.isPause = true});
}

void NewObjectIntroPanel::Setup(const ObjectIntro& intro) {
  _nameText->SetText(intro.name);
  _preview->SetSprite(Sprite(_fakeBody.GetBool() ? intro.fakePreview : intro.preview));
  _text->SetText(intro.tutText);
  Show();
}

void NewObjectIntroPanel::Close() {
  if (IsClosing()) return;
  Panel::Close();
  EventManager::Raise(GamePauseEvent{.isPause = false});
}

}  // namespace Game::MainGame
