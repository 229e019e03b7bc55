#include "journeys/Journey.h"

#include "data/config/ConfigDictionary.h"
#include "data/records/FTUEData.h"
#include "data/records/ProgressData.h"
#include "data/records/ResourceData.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "playtest/Bot.h"

using namespace Game;
using namespace Game::MainGame;

Journey::Journey() : _options{.dataDir = _dataDir.Path(), .launchTime = TEST_LAUNCH_TIME} {}

void Journey::Launch() {
  Quit();
  WatchNextRun();
  _game.emplace(_options);
}

void Journey::Relaunch() {
  Launch();
  _game->Until([] { return Scenes::Active().Name() == "MainScene"; }, "the main scene");
  AwaitUncovered();
}

void Journey::LaunchWith(const SavedGame& save) {
  Store(save);
  Relaunch();
}

void Journey::Quit() {
  if (_game) _options.launchTime = Time::WallClock();
  _game.reset();
}

void Journey::Store(const SavedGame& save) {
  Quit();
  const Engine engine({.dataDir = _options.dataDir});
  PlayerSave::Get<ProgressData>().level = save.level;
  PlayerSave::Get<ResourceData>().resources = {{Enum::ResourceType::CoinToken, save.coins},
                                               {Enum::ResourceType::HintToken, save.hints},
                                               {Enum::ResourceType::RulerToken, save.rulers}};
  auto& gifts = PlayerSave::Get<FTUEData>();
  gifts.hintBoosterTut = gifts.rulerBoosterTut = save.hadBoosterGifts;
  PlayerSave::SaveAll();

  Settings::SetInt("EnableLog", 1);
  for (const auto& [key, value] : save.settings) Settings::SetInt(key, value);
  for (const auto& [key, value] : save.config) ConfigDictionary().SetValue(key, value, true);
  Settings::Commit();
}

void Journey::WriteServiceFile(const std::string& name, const std::string& text) const {
  _dataDir.Write("services/" + name, text);
}

void Journey::AwaitUncovered() {
  _game->Until([this] { return !_game->IsShown("Transitioner"); }, "the transition to end");
}

void Journey::ClearBoard() { Playtest::Bot(*_game).ClearBoard(); }
