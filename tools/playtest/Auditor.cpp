/*
 * Follows a running game through its events and keeps a separate account of level, resources and
 * stage of play. Watch subscribes the handlers, which move _stage, adjust _balance and _level, and
 * count into a tally that the caller owns. A breach seen by a handler is only stored, and comes
 * out when Check or ThrowIfFaulty is called. Check then compares the account with the save.
 */
#include "playtest/Auditor.h"

#include <algorithm>
#include <stdexcept>

#include "data/records/ProgressData.h"
#include "data/records/ResourceData.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "gameplay/Events.h"
#include "shell/flow/CommonAction.h"
#include "shell/panels/PanelManager.h"
#include "shell/rewards/ResourceKeys.h"

namespace Playtest {
namespace {

using namespace Game;
using namespace Game::MainGame;
using namespace Game::MainGame::Gameplay;
using Enum::ResourceType;

constexpr std::string_view ENDINGS[] = {"LevelCompletePanel", "LevelFailedPanel", "RevivePanel",
                                        "TimeOutPanel"};

bool IsEnding(const std::string& panel) { return std::ranges::count(ENDINGS, panel) > 0; }

// A restart opens the screen of the loss under its transition, on purpose.
bool Clash(const std::string& shown, const std::string& open) {
  // Two panels of one type clash, except for quick messages, which may overlap. Two different
  // endings clash too, as one play would then have two outcomes.
  if (shown == open) return shown != "QuickMessagePanel";
  if (shown == "LevelFailedPanel" && CommonAction::IsNavigating()) return false;
  return IsEnding(shown) && IsEnding(open);
}

}  // namespace

void Auditor::Watch() {
  // OpenBooks leaves three entries, so it runs once for each Auditor. Later launches are held
  // against what earlier ones earned and spent, while the stage starts afresh.
  if (_balance.empty()) OpenBooks();
  _stage = Stage::None;
  Log::Listen({}, [this](Log::Level level, const std::string& line) {
    Require(level != Log::Level::Exception, "An exception reached the log: " + line);
  });
  PanelManager::OnPanelShownEvent().Subscribe({}, this, &Auditor::OnPanelShown);
  EventManager::SubscribeTo({}, this, &Auditor::OnEarned);
  EventManager::SubscribeTo({}, this, &Auditor::OnSpent);
  WatchEndings();
}

void Auditor::OpenBooks() {
  _level = PlayerSave::Get<ProgressData>().level;
  for (const auto type : {ResourceType::CoinToken, ResourceType::HintToken, ResourceType::RulerToken}) {
    _balance[type] = PlayerSave::Get<ResourceData>().Get(type);
  }
}

void Auditor::WatchEndings() {
  using enum Stage;
  EventManager::SubscribeTo<LevelLoadedEvent>({}, [this] {
    // Won is not among the stages to come from: a win must first be followed by its coins, which
    // lead to Rewarded, before another level may start.
    Advance("level start", {None, SecondChance, Rewarded, Lost}, Playing);
    _isFinished = false;
  });
  EventManager::SubscribeTo<GameOverEvent>({},
                                           [this] { Advance("game over", {Playing, Paid}, SecondChance); });
  EventManager::SubscribeTo<LevelFailedEvent>({}, [this] { Advance("loss", {Playing, SecondChance}, Lost); });
  EventManager::SubscribeTo<LevelCompleteEvent>({}, [this] {
    Advance("win", {Playing}, Won);
    // From here on Check expects the save to be one level further as well.
    ++_level;
  });
  EventManager::SubscribeTo<GameFinishEvent>(
      {}, [this] { Require(!std::exchange(_isFinished, true), "One play was reported twice."); });
}

// The stage moves on and the event is counted even when it came out of turn, so what follows is
// judged from the new stage.
void Auditor::Advance(const char* event, std::initializer_list<Stage> from, Stage to) {
  Require(std::ranges::count(from, _stage) > 0,
          fmt::format("A {} came out of turn, at stage {}.", event, EnumName(_stage)));
  _stage = to;
  ++_tally[fmt::format("event {}", event)];
}

void Auditor::OnPanelShown(Panel& panel) {
  const std::string name = TypeName(typeid(panel));
  ++_tally["panel " + name];
  // The game panel's return marks the end of a second chance, whether it was paid for or not. No
  // event handled here does so.
  if (name == "GamePanel" && (_stage == Stage::SecondChance || _stage == Stage::Paid))
    _stage = Stage::Playing;
  for (const Panel* open : PanelManager::Instance().GetObject().FindAllInChildren<Panel>()) {
    const std::string other = TypeName(typeid(*open));
    // A panel that is on its way out may still lie under the new one.
    if (open != &panel && !open->IsClosing())
      Require(!Clash(name, other), name + " opened over " + other + ".");
  }
}

void Auditor::OnEarned(const Tracker::ResourceEarnEvent& event) {
  _balance[event.resourceType] += event.value;
  ++_tally["grant " + event.source];
  // Coins of any source count as the win's reward, so a grant of coins at any stage but Won is a
  // fault.
  if (event.resourceType == ResourceType::CoinToken) Advance("reward", {Stage::Won}, Stage::Rewarded);
  if (event.source != MainGame::Utility::EarnSourceKey::BOOSTER_TUT) return;
  // _gifts is not cleared between launches, so each type may be given once in the Auditor's whole
  // life.
  Require(_gifts.insert(event.resourceType).second, "A gift was given twice.");
}

void Auditor::OnSpent(const Tracker::ResourceSpendEvent& event) {
  _balance[event.resourceType] -= event.value;
  ++_tally[fmt::format("spend {} {}", EnumName(event.resourceType), event.spendOnItem)];
  const bool isRevive = event.spendOnItem == SpentResourceKey::REVIVE_COIN_LIVE ||
                        event.spendOnItem == SpentResourceKey::REVIVE_COIN_TIME;
  if (isRevive) Advance("paid continue", {Stage::SecondChance}, Stage::Paid);
}

// Keeps the first fault only. Nothing is thrown here, because this runs inside the callbacks of
// the game's events.
void Auditor::Require(bool condition, const std::string& fault) {
  if (!condition && _fault.empty()) _fault = fault;
}

void Auditor::ThrowIfFaulty() const {
  if (!_fault.empty()) throw std::runtime_error(_fault);
}

void Auditor::Check() const {
  ThrowIfFaulty();
  const auto compare = [](const std::string& what, int held, int due) {
    if (held != due) throw std::runtime_error(fmt::format("{} is {}, and should be {}.", what, held, due));
  };
  compare("The level", PlayerSave::Get<ProgressData>().level, _level);
  for (const auto& [type, due] : _balance) {
    compare(EnumName(type), PlayerSave::Get<ResourceData>().Get(type), due);
  }
}

}  // namespace Playtest
