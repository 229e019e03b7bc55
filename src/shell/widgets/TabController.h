#pragma once

#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace Game::MainGame {

class TabButton;

// The contents of one tab.
class ITab : public Component {
 public:
  virtual void SetUp() = 0;
  virtual void Hide() = 0;
};

// A bar of the tabs and buttons below it. The selected button takes the size of its picture, and the others
// share what is left.
class TabController : public Component {
 public:
  // Ignored while the buttons are moving.
  void SetTab(int index);
  Task<> SetButton(int index);
  Task<> SetButtonPosition(Handle<RectTransform> button, Vec2 position, Vec2 size);

  // Filled by the template.
  Seconds animDuration = 200ms;
  int currentTabIndex = 1;

 protected:
  void OnEnable() override;

 private:
  Task<> MoveButtons(int index);

  std::vector<Handle<ITab>> _tabs;
  std::vector<Handle<TabButton>> _buttons;
  Handle<RectTransform> _buttonHolder;
  bool _isBusy = false;
};

}  // namespace Game::MainGame
