/*
 * Collects the tabs and buttons below the bar, switches between the tabs and slides the buttons to
 * their new places. One index picks from both lists, so tabs and buttons must be found in the same
 * order. SetTab raises the busy flag, and MoveButtons lowers it once the motions that SetButton
 * started are over.
 */
#include "shell/widgets/TabController.h"

#include "engine/core/Log.h"
#include "engine/tween/Motion.h"
#include "shell/widgets/TabButton.h"

namespace Game::MainGame {
namespace {

template <class T>
std::vector<Handle<T>> AllBelow(const Object& object) {
  const auto found = object.FindAllInChildren<T>(Object::Search::All);
  return {found.begin(), found.end()};
}

}  // namespace

void TabController::OnEnable() {
  _tabs = AllBelow<ITab>(GetObject());
  _buttons = AllBelow<TabButton>(GetObject());
  _buttonHolder = RectOf(*_buttons.at(0)->GetObject().Parent());
  for (const Handle<TabButton>& button : _buttons) button->UpdateState(/*isSelected=*/false);
  // A move that was cut short by disabling the bar never ends.
  _isBusy = false;
  // The index is the current one here, so SetTab hides nothing and only sets up and selects the
  // tab.
  SetTab(currentTabIndex);
}

void TabController::SetTab(int index) {
  if (_isBusy) return;
  // Both lookups throw on an index out of range, and they come before the busy flag is raised, so
  // a wrong call can't leave the bar locked.
  ITab& tab = *_tabs.at(index);
  TabButton& button = *_buttons.at(index);
  _isBusy = true;
  if (index != currentTabIndex) {
    _tabs.at(currentTabIndex)->Hide();
    _buttons.at(currentTabIndex)->UpdateState(/*isSelected=*/false);
    currentTabIndex = index;
  }
  tab.SetUp();
  button.UpdateState(/*isSelected=*/true);
  MoveButtons(index).Forget();
}

Task<> TabController::MoveButtons(int index) {
  co_await SetButton(index);
  _isBusy = false;
}

Task<> TabController::SetButton(int index) {
  const Vec2 room = _buttonHolder->Size();
  const Vec2 selectedSize = _buttons.at(index)->GetTextureSize();
  Log::Info("Tab holder size: {} x {}", room.x, room.y);
  Log::Info("Selected tab size: {} x {}", selectedSize.x, selectedSize.y);

  const auto others = static_cast<float>(_buttons.size() - 1);
  std::vector<Task<>> moves;
  // The row runs from minus half the holder's width to plus half, and each button is placed by its
  // centre.
  float left = -room.x / 2;
  for (int i = 0; i < std::ssize(_buttons); ++i) {
    RectTransform& rect = RectOf(*_buttons[i]);
    // With a room of 1000, a selected width of 400 and four buttons, the others get (1000 - 400) /
    // 3 = 200 each. A lone button is the selected one, so the division by 0 others is never
    // reached.
    const Vec2 size = i == index ? selectedSize : Vec2((room.x - selectedSize.x) / others, rect.Size().y);
    moves.push_back(SetButtonPosition(rect, {left + size.x / 2, rect.AnchoredPosition().y}, size));
    left += size.x;
  }
  co_await WhenAll(std::move(moves));
}

Task<> TabController::SetButtonPosition(Handle<RectTransform> button, Vec2 position, Vec2 size) {
  const Motion slide = Motion::Value(button->AnchoredPosition(), position, animDuration, Ease::InOutSine,
                                     [button](Vec2 value) { button->SetAnchoredPosition(value); });
  const Motion resize = Motion::Value(button->Size(), size, animDuration, Ease::InOutSine,
                                      [button](Vec2 value) { button->SetSize(value); });
  co_await Motion::Together({slide, resize}).Play(WhileEnabled());
}

}  // namespace Game::MainGame
