/*
 * Turns level events of the game into analytics events. Init subscribes three handlers under one
 * token, and each drops sessions that IsReported refuses before it builds and pushes its event.
 * The start and end events share their first parameters through CreateLevelEvent.
 */
#include "ads_analytics/trackers/LevelTracker.h"

#include "ads_analytics/analytics/EventBuilder.h"
#include "ads_analytics/analytics/FBInAppEvents.h"
#include "data/records/ProgressData.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "gameplay/Events.h"

namespace Game::MainGame::Tracker {
namespace {

using namespace Gameplay;
using namespace SDK::FBInAppEvents;
using SDK::EventBuilder;

// An event that was raised outside any level carries a session that nobody filled in.
bool IsMissing(const LevelSession& session) { return !session.levelData && session.levelIndex == 0; }

// A session without level data still counts when its index is not 0. That lets through the finish
// event that SessionTracker raises for an abandoned level, which carries only the index and the
// random flag.
bool IsReported(const LevelSession& session) { return !IsMissing(session) && !session.isRandomLevel; }

EventBuilder CreateLevelEvent(const char* name, const LevelSession& session) {
  return EventBuilder::Create(name)
      .Add(LEVEL, std::to_string(session.levelIndex))
      .Add(TRACKING_MODE, TRACKING_LEVEL);
}

void OnLevelCreated(const LevelCreatedEvent& event) {
  if (!IsReported(event.levelSession)) return;
  const auto& progress = PlayerSave::Get<ProgressData>();
  CreateLevelEvent(LEVEL_START, event.levelSession)
      .Add(PLAY_COUNT, progress.playCount)
      .Add(SESSION_COUNT, progress.sessionCount)
      .Push();
}

void OnGameFinish(const GameFinishEvent& event) {
  // The raiser can switch the report off with this flag, and then not even the missing session is
  // logged.
  if (!event.fireEvent) return;
  // Only logs. The next check is what stops the event.
  if (IsMissing(event.session)) Log::Info("session null");
  if (!IsReported(event.session)) return;
  const auto& progress = PlayerSave::Get<ProgressData>();
  CreateLevelEvent(LEVEL_END, event.session)
      .Add(LOSE_REASON, EnumName(event.loseReason))
      .Add(PLAY_COUNT, progress.playCount)
      .Add(SESSION_COUNT, progress.sessionCount)
      .Add(SUCCESS, Strings::FromBool(event.result))
      .Push();
}

void OnTutComplete(const TutCompleteEvent& event) {
  if (!IsReported(event.session)) return;
  // The number is padded to four digits, so level 7 gives level_0007_tut_finish.
  EventBuilder::Create(LEVEL_INGAME)
      .Add(TRACKING_TUT_COMPLETE, fmt::format("level_{:04}_tut_finish", event.session.levelIndex))
      .Push();
}

}  // namespace

void LevelTracker::Init() {
  // The token is renewed on each Init, and all three subscriptions hang on it, so the Cancel in
  // Dispose covers them together.
  const CancellationToken token = _listening.Renew();
  EventManager::SubscribeTo<GameFinishEvent>(token, OnGameFinish);
  EventManager::SubscribeTo<LevelCreatedEvent>(token, OnLevelCreated);
  EventManager::SubscribeTo<TutCompleteEvent>(token, OnTutComplete);
}

}  // namespace Game::MainGame::Tracker
