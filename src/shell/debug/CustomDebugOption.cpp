/*
 * Holds the values typed into the debug console and turns its buttons into game events, settings
 * and flow calls. Describe lays out the sheet in sections, with fields over the members and
 * buttons that call the actions. The buttons keep a plain pointer to this object, so it must
 * outlast them. Winning and losing go through events, and both first ask the game controller
 * whether the play is still undecided.
 */
#include "shell/debug/CustomDebugOption.h"

#include <boost/describe/enumerators.hpp>

#include <array>
#include <stdexcept>

#include "engine/storage/Settings.h"
#include "foundation/patterns/EventManager.h"
#include "gameplay/Events.h"
#include "gameplay/GameController.h"
#include "gameplay/colors/BackgroundRenderer.h"
#include "shell/flow/CommonAction.h"
#include "shell/panels/PanelManager.h"
#include "shell/rewards/RewardHandler.h"

namespace Game::MainGame {
namespace {

using namespace Gameplay;

// Only the type of the list matters: each descriptor in it carries its enumerator's name, and the
// names keep the list's order.
template <template <class...> class List, class... Members>
constexpr auto NamesOf(List<Members...> /*enumerators*/) {
  return std::array{Members::name...};
}

constexpr auto RESOURCE_NAMES = NamesOf(boost::describe::describe_enumerators<Enum::ResourceType>());

template <class T>
void ToggleObjectOf() {
  // The search must take in inactive objects, or a second press could not find what the first one
  // hid.
  const T* component = PerRun<World>().Root().FindInChildren<T>(Object::Search::All);
  if (component) component->GetObject().SetActive(!component->GetObject().IsActiveSelf());
}

// Only a level in play that has yet to end, or the win would be saved without one, or twice.
Task<> ClearAndComplete() {
  const GameController& controller = GameController::Instance();
  if (!controller.IsUndecided()) co_return;
  // Taken before the board is cleared, so that it stands for this play: if that ends within the
  // second, the win is not raised.
  const auto play = controller.WhilePlaying();
  EventManager::Raise(ClearBoardEvent{.lastCoord = {0, 0}});
  co_await Delay(1s, play);
  EventManager::Raise(LevelCompleteEvent{});
}

[[noreturn]] void ThrowNotImplemented(const std::string& operation) {
  throw std::logic_error(operation + " is not implemented.");
}

}  // namespace

void CustomDebugOption::SetTheme() { Settings::SetString("BlockPatternTheme", std::to_string(_blockTheme)); }

void CustomDebugOption::GrantReward() {
  RewardHandler::GrantReward("null", "null", _resourceType, _resourceValue);
}

void CustomDebugOption::PlayLevelJson() { CommonAction::PlayLevelJson(_levelData, _level); }

// Only a play that can still be lost gets one, and only one: the game over ends what can be lost.
void CustomDebugOption::TimeOut() {
  if (!GameController::Instance().IsUndecided()) return;
  EventManager::Raise(GameOverEvent{.loseReason = Enum::LoseReasonType::TimeOut, .timeRemaining = 0});
}

void CustomDebugOption::FinishLevel() { ClearAndComplete().Forget(); }

void CustomDebugOption::PlayLevel() {
  if (_level < 1) throw std::out_of_range("Levels are numbered from 1.");
  // Play comes first, and the level is set only if it returns true, so a refused level does not
  // become the current one.
  if (CommonAction::Play(_level)) CommonAction::SetLevel(_level);
}

void CustomDebugOption::HideBackGround() { ToggleObjectOf<GradientImageBackground>(); }

// Each part flips its own state, so the two change alike only if they start alike.
void CustomDebugOption::HideUI() {
  ToggleObjectOf<PanelManager>();
  HideBackGround();
}

void CustomDebugOption::EnableLog() { Settings::SetInt("EnableLog", 1); }

void CustomDebugOption::FinishRound() { ThrowNotImplemented("FinishRound"); }
void CustomDebugOption::SetLevel() { ThrowNotImplemented("SetLevel"); }
void CustomDebugOption::SetCameraColor() { ThrowNotImplemented("SetCameraColor"); }

void CustomDebugOption::Describe(DebugConsole::OptionSheet& sheet) {
  DescribeLevel(sheet);
  DescribeReward(sheet);
  DescribeLooks(sheet);
  sheet.Heading("Not implemented");
  sheet.Buttons({{"Finish round", [this] { FinishRound(); }},
                 {"Set level", [this] { SetLevel(); }},
                 {"Camera colour", [this] { SetCameraColor(); }}});
}

void CustomDebugOption::DescribeLevel(DebugConsole::OptionSheet& sheet) {
  sheet.Heading("Level");
  sheet.NumberField("Level", _level);
  sheet.TextField("Level JSON", _levelData);
  sheet.Buttons({{"Play level", [this] { PlayLevel(); }}, {"Play JSON", [this] { PlayLevelJson(); }}});
  sheet.Buttons({{"Finish level", [this] { FinishLevel(); }}, {"Time out", [this] { TimeOut(); }}});
}

void CustomDebugOption::DescribeReward(DebugConsole::OptionSheet& sheet) {
  sheet.Heading("Reward");
  // The choice works on an index into the names, which is cast back to the enum. That holds only
  // while the enumerators count up from 0 in the listed order: the third name, index 2, must have
  // the value 2.
  int type = static_cast<int>(_resourceType);
  sheet.Choice("Resource", type, RESOURCE_NAMES);
  _resourceType = static_cast<Enum::ResourceType>(type);
  sheet.NumberField("Amount", _resourceValue);
  sheet.Buttons({{"Grant reward", [this] { GrantReward(); }}});
}

void CustomDebugOption::DescribeLooks(DebugConsole::OptionSheet& sheet) {
  sheet.Heading("Looks and log");
  sheet.NumberField("Block theme", _blockTheme);
  sheet.Buttons({{"Set theme", [this] { SetTheme(); }}, {"Enable log", [this] { EnableLog(); }}});
  sheet.Buttons({{"Hide background", [this] { HideBackGround(); }}, {"Hide UI", [this] { HideUI(); }}});
}

}  // namespace Game::MainGame
