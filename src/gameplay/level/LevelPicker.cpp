/*
 * Turns a level number into a session that holds a text fit to play. PickLevel settles which
 * number to load, tries the remote text under it, and turns to the shipped texts when that yields
 * null. Both routes pass through Checked, so no level enters a session before RequirePlayable has
 * seen it.
 */
#include "gameplay/level/LevelPicker.h"

#include "data/remote_levels/RemoteLevelLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/level/LevelCheck.h"
#include "gameplay/level/LevelDataIO.h"

namespace Game::MainGame::Gameplay {

namespace {

// The levels before it teach the game, and are not worth playing twice.
constexpr int FIRST_RANDOM_LEVEL = 16;

int RandomLevelUpTo(int last) {
  // With 40 as last the pick runs from 16 to 40, with 10 from 1 to 10, provided that Range leaves
  // out its upper bound.
  const int first = last < FIRST_RANDOM_LEVEL ? 1 : FIRST_RANDOM_LEVEL;
  return Random::Range(first - 1, last) + 1;
}

std::shared_ptr<const LevelData> Checked(LevelData level) {
  RequirePlayable(level);
  return std::make_shared<const LevelData>(std::move(level));
}

// Null when there is none, or none that can be played.
std::shared_ptr<const LevelData> FindRemoteLevel(int file) {
  const std::string json = RemoteLevel::RemoteLevelLoader::Instance().GetLevelRemoteJson(file, 0);
  try {
    return json.empty() ? nullptr : ReadPlayableLevel(json);
  } catch (const std::exception& error) {
    Log::Alert("Remote level {} is passed over. {}", file, error.what());
    return nullptr;
  }
}

}  // namespace

std::shared_ptr<const LevelData> ReadPlayableLevel(std::string_view json) {
  return Checked(LevelDataIO::Deserialize(json));
}

Task<LevelSession> PickLevel(int levelID, int totalLevel) {
  const int shipped = LevelDataIO::CountShipped();
  if (totalLevel < 1) totalLevel = shipped;
  LevelSession session{.levelIndex = levelID, .isRandomLevel = levelID > totalLevel};
  session.levelLoadIndex = session.isRandomLevel ? RandomLevelUpTo(totalLevel) : levelID;
  session.levelData = FindRemoteLevel(session.levelLoadIndex);
  if (session.levelData) co_return session;

  // totalLevel may exceed the shipped count: with 50 shipped, level 60 without a usable remote
  // text becomes a pick from 16 to 50.
  if (session.levelLoadIndex > shipped) {
    Log::Alert("Level {} is not shipped; another is played in its place.", session.levelLoadIndex);
    session.levelLoadIndex = RandomLevelUpTo(shipped);
    session.isRandomLevel = true;
  }
  // Nothing is caught here, so a shipped text that fails reaches the caller as an exception.
  session.levelData = Checked(co_await LevelDataIO::GetLevelData(session.levelLoadIndex));
  co_return session;
}

}  // namespace Game::MainGame::Gameplay
