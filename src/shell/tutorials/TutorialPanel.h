#pragma once

#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "shell/panels/Panel.h"

namespace Game::MainGame::Gameplay {
class Arrow;
class GestureHandler;
}  // namespace Game::MainGame::Gameplay

namespace Game::MainGame {

// A hand that shows where to tap: on a booster's button, or on a free arrow of the first level. Closing it
// lifts the pause.
class TutorialPanel : public Panel {
 public:
  // Covers the screen, all but a working copy of the button `target`. A tap on that also calls `action`.
  void SetUp(Handle<Object> target, std::function<void()> action, std::string msg);
  // Holds pan and zoom off until the first arrow has left the board.
  Task<> StartGameplayTutorial();
  void Show() override;
  void Close() override;

  // Filled by the template. The hand's position is its fingertip, with the wrist to the lower right. The
  // message's parent is its box.
  Handle<Object> _tutHand;
  Handle<Text> _msg;
  Handle<Object> _blackBg;

 protected:
  void Update() override { FollowArrow(); }

 private:
  Object& MessageBox() const { return *_msg->GetObject().Parent(); }
  void CloseOnClick(Object& copy, std::function<void()> action);
  void PointAt(Vec2 position);
  void PickFreeArrow();
  void HoldGesturesOff();
  void FollowArrow();
  void OnArrowGoAway() { Close(); }

  Handle<Gameplay::GestureHandler> _input;
  Handle<Gameplay::Arrow> _freeArrow;
};

}  // namespace Game::MainGame
