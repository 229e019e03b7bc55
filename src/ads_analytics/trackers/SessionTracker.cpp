/*
 * Remembers in the settings that a level is being played, so that the next launch can report one
 * that was left unfinished. OnLevelCreated writes the level with the state PLAYING, and a finish
 * event sets it to FINISHED. Start finds a leftover PLAYING and, after a delay, raises the missing
 * finish event with the reason LeaveGame.
 */
#include "ads_analytics/trackers/SessionTracker.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "gameplay/Events.h"

namespace Game::MainGame::Tracker {
namespace {

using namespace Gameplay;

constexpr const char* STATE_KEY = "LastPlayState";
constexpr const char* LEVEL_KEY = "LastPlayLevel";
constexpr const char* MODE_KEY = "LastPlayMode";
constexpr const char* ROUND_KEY = "LastPlayRound";
constexpr const char* STEP_KEY = "LastPlayStep";
constexpr const char* RANDOM_KEY = "LastPlayRandomLevel";

constexpr int FINISHED = 0;
constexpr int PLAYING = 1;

}  // namespace

void SessionTracker::Init() {
  const CancellationToken token = _listening.Renew();
  // The level keys stay as they are, since the state alone decides whether Start reports.
  EventManager::SubscribeTo<GameFinishEvent>(token, [] { Settings::SetInt(STATE_KEY, FINISHED); });
  EventManager::SubscribeTo(token, this, &SessionTracker::OnLevelCreated);
}

void SessionTracker::Start() {
  if (Settings::GetInt(STATE_KEY) == PLAYING) ReportAbandonedLevel().Forget();
}

void SessionTracker::ClearLastState() {
  for (const char* key : {STATE_KEY, LEVEL_KEY, MODE_KEY, ROUND_KEY, STEP_KEY, RANDOM_KEY}) {
    Settings::DeleteKey(key);
  }
}

void SessionTracker::OnLevelCreated(const LevelCreatedEvent& event) {
  // Set before the keys are overwritten, so a pending report knows they no longer describe the
  // last run.
  _hasPlayedThisRun = true;
  Settings::SetInt(STATE_KEY, PLAYING);
  Settings::SetInt(LEVEL_KEY, event.levelSession.levelIndex);
  Settings::SetInt(RANDOM_KEY, event.levelSession.isRandomLevel ? 1 : 0);
  Settings::SetInt(STEP_KEY, 0);
}

Task<> SessionTracker::ReportAbandonedLevel() {
  // Waits a second before reading the keys, which leaves room for a level of this run to begin.
  co_await Delay(1000ms, _listening.Token());
  // When the backend answered late, the stored level is one of this run, and nobody has left it.
  if (_hasPlayedThisRun) co_return;

  const int level = Settings::GetInt(LEVEL_KEY);
  const int randomFlag = Settings::GetInt(RANDOM_KEY);
  Log::Info("LAST SESSION {} {} {}", level, Settings::GetInt(ROUND_KEY), randomFlag);
  // With level 12 and flag 0 stored, LevelTracker sends a lost level end for 12. With flag 1 it
  // drops the event as a random level.
  EventManager::Raise(GameFinishEvent{.session = {.levelIndex = level, .isRandomLevel = randomFlag == 1},
                                      .result = false,
                                      .loseReason = Enum::LoseReasonType::LeaveGame,
                                      .fireEvent = true});
  // Comes after the raise, because this tracker's own finish handler writes the state key again.
  ClearLastState();
}

}  // namespace Game::MainGame::Tracker
