#include "shell/tutorials/TutorialPanel.h"

#include "engine/core/Wait.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "gameplay/Events.h"
#include "gameplay/GameController.h"
#include "gameplay/board/Utility.h"
#include "gameplay/camera/GestureHandler.h"
#include "gameplay/pieces/Arrow.h"
#include "shell/endings/PausePanel.h"
#include "shell/flow/GamePause.h"
#include "shell/panels/PanelManager.h"
#include "shell/widgets/ButtonAnimHandler.h"

namespace Game::MainGame {

using namespace Gameplay;

void TutorialPanel::SetUp(Handle<Object> target, std::function<void()> action, std::string msg) {
  _blackBg->SetActive(true);
  MessageBox().SetActive(false);
  _msg->SetText(msg);
  Object& copy = target->Clone(GetObject());
  if (auto* pressAnimation = copy.Find<ButtonAnimHandler>()) pressAnimation->SetEnabled(false);
  CloseOnClick(copy, action ? std::move(action) : [] {});
  Show();
  // Only a rectangle that is shown has found its anchors.
  copy.SetPosition(target->Position());
  PointAt(copy.Position());
}

// A booster button shows its count in its top right corner, so the hand reaches in from the left. It comes
// from the middle of the screen's height, so that neither the top nor the banner cuts it off.
void TutorialPanel::PointAt(Vec2 position) {
  _tutHand->SetParent(GetObject());
  _tutHand->SetPosition(position);
  _tutHand->SetLocalScale(Vec2(-1, position.y < 0 ? -1 : 1));
}

void TutorialPanel::CloseOnClick(Object& copy, std::function<void()> action) {
  if (auto* button = copy.Find<Button>()) {
    button->SetTransition(Button::Transition::ColorTint);
    button->onClick.Subscribe(WhileAlive(), [this, action, &copy] {
      action();
      Close();
      copy.SetActive(false);
    });
  } else {
    copy.Add<Button>().onClick.Subscribe(WhileAlive(), [this, action] {
      Close();
      action();
    });
  }
}

Task<> TutorialPanel::StartGameplayTutorial() {
  MessageBox().SetActive(true);
  PickFreeArrow();
  HoldGesturesOff();
  // A level start closes the shown panels only, and this one may still be waiting.
  EventManager::SubscribeTo<LevelLoadedEvent>(WhileAlive(), this, &TutorialPanel::Close);
  co_await Delay(500ms, WhileAlive());
  if (IsClosing()) co_return;
  Show();
  FollowArrow();
}

void TutorialPanel::PickFreeArrow() {
  _freeArrow = GameController::Instance().GetHint();
  if (_freeArrow) _freeArrow->CancelHighlight();
  _tutHand->SetActive(static_cast<bool>(_freeArrow));
}

void TutorialPanel::HoldGesturesOff() {
  _input = Scenes::Find<GestureHandler>();
  if (_input) _input->GetObject().SetActive(false);
}

// The camera is still zooming in. The hand keeps to the middle of the body, where it leaves the face in view.
void TutorialPanel::FollowArrow() {
  if (!_freeArrow || IsClosing()) return;
  const auto& cells = _freeArrow->GetInitPos();
  const Vec2 middle = Gameplay::Utility::GridToLocal(cells[cells.size() / 2]);
  _tutHand->SetPosition(Canvas::ScreenToCanvas(Camera::Main()->WorldToScreen(middle)));
}

void TutorialPanel::Show() {
  Panel::Show();
  EventManager::SubscribeTo<ArrowGoAwayEvent>(WhileEnabled(), this, &TutorialPanel::OnArrowGoAway);
}

void TutorialPanel::Close() {
  if (IsClosing()) return;
  _blackBg->SetActive(false);
  Panel::Close();
  _tutHand->SetActive(false);
  if (_input) _input->GetObject().SetActive(true);
  // An arrow on its way into a black hole may leave behind the pause screen, whose pause must hold.
  if (!PanelManager::Instance().GetPanel<PausePanel>()) GamePause::Lift();
  EventManager::Raise(
      TutCompleteEvent{.session = GameController::Instance().currentLevelSession.value_or(LevelSession{})});
}

}  // namespace Game::MainGame
