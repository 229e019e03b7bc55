/*
 * Launches, quits and prepares the game for tests that play it as a whole, and waits for its
 * screens. The save, the settings and the launch time outlive a single run, so a test can quit and
 * go on from where it was. A stored save is written while no game is running, and the next launch
 * reads it from the same folder.
 */
#include "journeys/Journey.h"

#include <fmt/core.h>

#include "data/config/ConfigDictionary.h"
#include "data/records/FTUEData.h"
#include "data/records/ProgressData.h"
#include "data/records/ResourceData.h"
#include "data/records/ResourceEvents.h"
#include "engine/core/EnumName.h"
#include "engine/storage/Settings.h"
#include "foundation/patterns/EventManager.h"
#include "playtest/Bot.h"
#include "support/LaunchTime.h"

using namespace Game;
using namespace Game::MainGame;

// The folder's path can be used here because the header declares _dataDir before _options.
Journey::Journey() : _options{.dataDir = _dataDir.Path(), .launchTime = TEST_LAUNCH_TIME} {}

// Call it while a game is running. A grant of 3 hints adds a line that starts with "+3 HintToken",
// and a spend one with "-".
void Journey::KeepLedger() {
  EventManager::SubscribeTo<Tracker::ResourceEarnEvent>({}, [this](const auto& earn) {
    _ledger.push_back(
        fmt::format("+{} {} {} {}", earn.value, EnumName(earn.resourceType), earn.source, earn.group));
  });
  EventManager::SubscribeTo<Tracker::ResourceSpendEvent>({}, [this](const auto& spend) {
    _ledger.push_back(fmt::format("-{} {} {}", spend.value, EnumName(spend.resourceType), spend.spendOnItem));
  });
}

void Journey::Launch() {
  Quit();
  WatchNextRun();
  _game.emplace(_options);
}

void Journey::Relaunch() {
  Launch();
  _game->UntilMainScene();
  AwaitUncovered();
}

void Journey::LaunchWith(const SavedGame& save) {
  Store(save);
  Relaunch();
}

void Journey::Quit() {
  // The clock is read before the game goes. With no game running, the time of the last quit stays.
  if (_game) _options.launchTime = Time::WallClock();
  _game.reset();
}

void Journey::Store(const SavedGame& save) {
  Quit();
  // This engine opens the storage for the writes below and closes it on return, before a game
  // opens the same folder.
  const Engine engine({.dataDir = _options.dataDir});
  PlayerSave::Get<ProgressData>().level = save.level;
  PlayerSave::Get<ResourceData>().resources = {{Enum::ResourceType::CoinToken, save.coins},
                                               {Enum::ResourceType::HintToken, save.hints},
                                               {Enum::ResourceType::RulerToken, save.rulers}};
  auto& gifts = PlayerSave::Get<FTUEData>();
  gifts.hintBoosterTut = gifts.rulerBoosterTut = save.hadBoosterGifts;
  PlayerSave::SaveAll();

  // Set first, so that a save's own settings can switch the log off again.
  Settings::SetInt("EnableLog", 1);
  for (const auto& [key, value] : save.settings) Settings::SetInt(key, value);
  for (const auto& [key, value] : save.config) ConfigDictionary().SetValue(key, value, true);
  Settings::Commit();
}

void Journey::WriteServiceFile(const std::string& name, const std::string& text) const {
  _dataDir.Write("services/" + name, text);
}

// Returns as soon as the panel is shown, which may be before it can be tapped.
void Journey::PressPlay() {
  _game->Press("HomePanel", "Play");
  _game->Until("GamePanel");
}

void Journey::AwaitPanel(const std::string& panel) {
  _game->Until(panel);
  // The longest entrance, a pop-up's, takes 0.28 s.
  _game->Wait(500ms);
}

void Journey::AwaitGone(const std::string& panel) {
  _game->Until([&] { return !_game->IsShown(panel); }, panel + " to go", 5s);
}

void Journey::AwaitOnly(const std::string& panel) {
  _game->Until([&] { return State().panels == std::vector{panel}; }, panel + " alone");
}

void Journey::AwaitUncovered() {
  _game->Until([this] { return !_game->IsShown("Transitioner"); }, "the transition to end");
}

void Journey::ClearBoard() { Playtest::Bot(*_game).ClearBoard(); }
