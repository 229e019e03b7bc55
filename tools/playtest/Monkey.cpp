#include "playtest/Monkey.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/database/ConfigTable.h"
#include "data/records/ProgressData.h"
#include "data/records/ResourceData.h"
#include "engine/storage/Settings.h"
#include "gameplay/Events.h"
#include "gameplay/camera/GestureHandler.h"
#include "platform/desktop/Outage.h"
#include "platform/services/Mediation.h"
#include "playtest/Bot.h"
#include "playtest/Mischief.h"

namespace Playtest {
namespace {

using namespace Game;
using namespace Game::MainGame;

// A sitting is measured in frames, so that each frame rate gets the same share of the work.
constexpr int LONGEST_SITTING = 20000;
// Well over a win, two advertisements, a level's start and its lessons.
constexpr Seconds PATIENCE = 60s;

double Now() { return Time::Now(Clock::Game); }

// As the shipped table has it, before the game has read its configuration.
int TableLevelCount() {
  using namespace Service::Database;
  return std::stoi(TablePack(ConfigTable()).GetTable().Get("TotalLevel_Mode1").value);
}

}  // namespace

void Monkey::Run() try {
  for (double left = _options.gameTime.count(); left > 0;) {
    const int fps = _dice.OneOf({20, 60, 144});
    Launch(fps);
    PlayUntil(std::min<double>(left, _dice.Between(0, LONGEST_SITTING) / fps));
    left -= Now();
    _tally[fmt::format("seconds at {} fps", fps)] += static_cast<long>(Now());
    _launchTime = Time::WallClock() + _dice.OneOf({1min, 300min, 3000min});
    _game.reset();
    _auditor.ThrowIfFaulty();
  }
} catch (const std::exception& fault) {
  throw std::runtime_error(fmt::format("Seed {}: {} {}", _options.seed, fault.what(), Situation()));
}

void Monkey::Launch(int fps) {
  _game.emplace(DriverOptions{.dataDir = _options.dataDir,
                              .size = _dice.OneOf<Vec2Int>({{540, 1170}, {540, 960}, {768, 1024}}),
                              .fps = fps,
                              .seed = static_cast<std::uint32_t>(_dice.Below(1 << 30)),
                              .view = _dice.Percent(80) ? View::Snake : View::Line,
                              .launchTime = _launchTime,
                              .prepare = [this] { Prepare(); }});
  Note("launch");
}

void Monkey::Prepare() {
  Log::SetEcho(_options.trace);
  if (!std::exchange(_hasSave, true)) InventSave();
  if (_dice.Percent(10)) Platform::SetOutage<Platform::Mediation>(Platform::Outage::Failing);
  _auditor.Watch();
  EventManager::SubscribeTo<Gameplay::ArrowGoAwayEvent>({}, [this] { ++_departures; });
}

// Mostly just before a lesson, where most can go wrong.
void Monkey::InventSave() {
  const int levels = TableLevelCount();
  const int anyLevel = 1 + _dice.Below(levels);
  PlayerSave::Get<ProgressData>().level =
      _dice.OneOf({1, 1, 4, 6, 11, 14, 30, levels - 1, anyLevel, anyLevel});
  PlayerSave::Get<ResourceData>().resources = {{Enum::ResourceType::CoinToken, _dice.OneOf({0, 500, 9000})},
                                               {Enum::ResourceType::HintToken, _dice.Below(3)},
                                               {Enum::ResourceType::RulerToken, _dice.Below(3)}};
  PlayerSave::SaveAll();
  Settings::SetInt("EnableLog", 1);
}

void Monkey::PlayUntil(double end) {
  _game->RunFrame();
  while (Now() < end) {
    Misbehave(std::min<double>(end, Now() + _dice.Between(1, 30)));
    if (Now() < end) ProveWayOn();
  }
}

void Monkey::Misbehave(double end) {
  Mischief mischief(*_game, _dice);
  const int wildness = _dice.OneOf({5, 20, 50, 95});
  while (Now() < end) {
    // Pop-ups and transitions are brief, and would otherwise get too little of it.
    if (_dice.Percent(Gameplay::GestureHandler::CanTap() ? wildness : std::max(wildness, 80))) {
      Note(mischief.Strike());
    } else {
      Bot(*_game).Move();
      Note("sensible move");
    }
  }
  mischief.LetGo();
}

// Whatever the mischief has left on the screen, good sense must get an arrow off a board from there.
void Monkey::ProveWayOn() {
  const double deadline = Now() + PATIENCE.count();
  for (const long before = _departures; _departures == before; Note("sensible move")) {
    if (Now() > deadline) throw std::runtime_error("There is no way on.");
    Bot(*_game).Move();
  }
}

void Monkey::Note(const char* deed) {
  ++_tally[fmt::format("deed {}", deed)];
  if (_options.trace) fmt::print(stderr, "{}. {}\n", deed, Situation());
  _auditor.Check();
}

std::string Monkey::Situation() const {
  if (!_game) return "The game had quit.";
  const GameState state = _game->State();
  return fmt::format("At {:.3f} s: level {}, {} arrows, {} hearts, {} s left, taps {}, [{}]", Now(),
                     state.level.value_or(0), state.arrowsLeft.value_or(0), state.hearts.value_or(0),
                     state.countdown.value_or(0), state.canTap == true ? "on" : "off",
                     fmt::join(state.panels, " "));
}

}  // namespace Playtest
