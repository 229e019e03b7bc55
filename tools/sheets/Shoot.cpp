#include "sheets/Shoot.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/records/ProgressData.h"
#include "data/records/ResourceData.h"
#include "foundation/save/PlayerSave.h"
#include "playtest/Bot.h"

namespace Sheets {
namespace {

constexpr int HINT_GIFT_LEVEL = 6;

void StoreProgress(int level) {
  using namespace Game::MainGame;
  using Game::PlayerSave;
  using Game::Enum::ResourceType;
  PlayerSave::Get<ProgressData>().level = level;
  PlayerSave::Get<ResourceData>().resources = {{ResourceType::CoinToken, 20 * (level - 1)},
                                               {ResourceType::HintToken, level > HINT_GIFT_LEVEL ? 2 : 0}};
  PlayerSave::SaveAll();
}

}  // namespace

Shoot::Shoot(std::filesystem::path folder, Vec2Int size)
    : _folder(std::move(folder)), _options{.dataDir = _folder / "saved-game", .size = size} {
  // The saved game is removed again and again, so the folder must not be anybody else's.
  if (!create_directories(_folder)) throw std::runtime_error(_folder.string() + " exists already.");
}

Shoot::~Shoot() {
  _game.reset();
  // Nothing may throw from here, and what is left is only a save in the pictures' folder.
  std::error_code ignored;
  std::filesystem::remove_all(_options.dataDir, ignored);
}

void Shoot::Launch(int level) {
  _game.reset();
  // Throws if it cannot: a save left from the last launch would change what this one shows.
  std::filesystem::remove_all(_options.dataDir);
  _options.prepare = [level] { StoreProgress(level); };
  _game.emplace(_options);
}

void Shoot::GoHome(int level) {
  Launch(level);
  _game->UntilMainScene();
  // Long enough for the transition to lift and the advertisements to load.
  _game->Wait(4s);
}

void Shoot::Play(int level) {
  GoHome(level);
  if (_game->IsShown("HomePanel")) _game->Press("HomePanel", "Play");
  AwaitPlay();
}

void Shoot::AwaitPlay() {
  _game->Until("GamePanel");
  _game->Wait(3s);
}

void Shoot::FreeArrows(int count) {
  for (; count > 0; --count) {
    _game->TapScreen(Playtest::FreeArrows().at(0).front());
    _game->Wait(1500ms);
  }
}

void Shoot::BumpArrows(int count) {
  const auto blocked = Playtest::BlockedArrows();
  for (int index = 0; index < count; ++index) {
    _game->TapScreen(blocked.at(index).front());
    _game->Wait(500ms);
  }
}

void Shoot::Take(const std::string& label) {
  if (_game->State().failures > 0) throw std::runtime_error("The game failed on the way to: " + label);
  _game->Screenshot(_folder / fmt::format("{:02} {}.png", ++_taken, label));
}

void Shoot::Take(const std::string& label, const std::string& panel) {
  _game->Until(panel);
  _game->Wait(900ms);
  Take(label);
}

}  // namespace Sheets
