/*
 * Runs a play from loading to its end. A load clears the old play, stores the session, builds the
 * board and only then renews the sources that let the play go on. Events from the board count
 * arrows and hearts, and a win or a loss then waits its turn as a task. Cancelling _losable drops
 * the losses on their way, and cancelling _play drops a win as well.
 */
#include "gameplay/GameController.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/pool/ObjectSpawner.h"
#include "gameplay/Common.h"
#include "gameplay/board/Grid.h"
#include "gameplay/camera/GestureHandler.h"
#include "gameplay/level/LevelPicker.h"

namespace Game::MainGame::Gameplay {

using Enum::LoseReasonType;

namespace {

// Lets the player see what went wrong.
constexpr Seconds GAME_OVER_DELAY = 500ms;

}  // namespace

void GameController::OnEnable() {
  const auto token = WhileEnabled();
  EventManager::SubscribeTo(token, this, &GameController::OnArrowGoAway);
  EventManager::SubscribeTo(token, this, &GameController::OnArrowEscapeFailed);
  EventManager::SubscribeTo(token, this, &GameController::OnGameOver);
  EventManager::SubscribeTo<LevelFailedEvent>(token, this, &GameController::EndPlay);
  // ClearBoard has cancelled this already, but a Continue may have renewed it while the win was
  // waiting.
  EventManager::SubscribeTo<ClearBoardEvent>(token, [this] { _losable.Cancel(); });
  EventManager::SubscribeTo<GamePauseEvent>(token, [this](auto& event) { _isPaused = event.isPause; });
}

Task<std::shared_ptr<const LevelData>> GameController::LoadLevel(int levelID) {
  const auto loading = _loading.Renew();
  // The same level again reuses its stored session, with no new pick.
  if (currentLevelSession && currentLevelSession->levelIndex == levelID) {
    Reset();
    co_return co_await BeginPlay(*currentLevelSession);
  }
  const LevelSession session = co_await PickLevel(levelID, _totalLevel.GetInt());
  // Must come before Reset, or a load that was overtaken would clear the board of the later one.
  loading.ThrowIfCancelled();
  Reset();
  co_return co_await BeginPlay(session);
}

Task<std::shared_ptr<const LevelData>> GameController::LoadLevelJson(std::string json, int level) {
  // Read first, so that a bad text throws before any load is cancelled or the board is touched.
  LevelSession session{.levelData = ReadPlayableLevel(json), .levelIndex = level};
  _loading.Renew();
  ClearPlay();
  co_return co_await BeginPlay(std::move(session));
}

void GameController::Reset() {
  ClearPlay();
  reviveHeartAdWatched = 0;
  reviveTimeAdWatched = 0;
  gridBoosterRewardAdWatched = 0;
  hintBoosterRewardAdWatched = 0;
}

void GameController::ClearPlay() {
  EndPlay();
  Common::BeginNextLevel();
  currentHeart.Set(FULL_HEARTS);
  _board->arrows.clear();
  ObjectSpawner::ClearAll();
}

void GameController::EndPlay() {
  _play.Cancel();
  _losable.Cancel();
  _gameOver.reset();
  _isTimeUp = false;
}

Task<std::shared_ptr<const LevelData>> GameController::BeginPlay(LevelSession session) {
  const CancellationToken loading = _loading.Token();
  // Stored before the board is built, because Board::Init reads it for LevelCreatedEvent.
  currentLevelSession = session;
  totalArrows.Set(session.levelData->ArrowCount());
  co_await _board->Init(session.levelData);
  // A board that takes frames to build may have been overtaken by a later load, which alone may play.
  loading.ThrowIfCancelled();
  _play.Renew();
  _losable.Renew();
  _isPaused = false;
  co_return session.levelData;
}

void GameController::OnArrowGoAway(const ArrowGoAwayEvent& event) {
  totalArrows.Set(totalArrows.Get() - 1);
  // The last node is the head. The list must not be empty here.
  if (totalArrows.Get() == 0) ClearBoard(event.coords.back()).Forget();
  AudioManager::PlayOneShot(Common::SoundData().moveSfx, 1);
}

void GameController::OnArrowEscapeFailed(const ArrowEscapeFailedEvent& event) {
  // Three first failures use up the three hearts. A failure at zero hearts changes nothing, so it
  // starts no second game over.
  if (event.firstTimeFail && currentHeart.Get() > 0) {
    currentHeart.Set(currentHeart.Get() - 1);
    if (currentHeart.Get() == 0) GameOverAfter(GAME_OVER_DELAY, LoseReasonType::OutOfHeart).Forget();
  }
  AudioManager::PlayOneShot(Common::SoundData().tapSfx, 1);
}

void GameController::OnGameOver(const GameOverEvent& event) {
  _gameOver = event.loseReason;
  _losable.Cancel();
}

Task<> GameController::ClearBoard(Cell lastCoord) {
  const auto play = WhilePlaying();
  _losable.Cancel();
  // A game over may be on screen already when the last arrow leaves. The win then waits until
  // Continue takes it back, and is dropped if the play ends.
  co_await Until([this] { return !_isPaused && !_gameOver; }, play);
  EventManager::Raise(ClearBoardEvent{.lastCoord = lastCoord});
  co_await Delay(Grid::GetDisappearDelay(currentLevelSession->levelData->size), play);
  EventManager::Raise(LevelCompleteEvent{});
}

void GameController::TimeRanOut() {
  _isTimeUp = true;
  GestureHandler::Block(TapBlock::Ended);
}

void GameController::DeclareGameOver(LoseReasonType reason) { GameOverAfter(0s, reason).Forget(); }

Task<> GameController::GameOverAfter(Seconds delay, LoseReasonType reason) {
  // Taken before the first wait, so that a later Renew cannot revive a loss that was dropped.
  const auto losable = _losable.Token();
  if (delay > 0s) co_await Delay(delay, losable);
  // An arrow on its way into a black hole or a portal may yet clear the board.
  co_await Until([this] { return !_isPaused && !_board->HasLeavingArrow(); }, losable);
  const int timeRemaining = reason == LoseReasonType::TimeOut ? 0 : remainingTime;
  EventManager::Raise(GameOverEvent{.loseReason = reason, .timeRemaining = timeRemaining});
}

void GameController::Continue() {
  if (!_gameOver) return;
  // Only a loss by time clears the flag. If hearts were given but the time is up too, the flag
  // stays set and a game over for time follows after 500 ms.
  if (_gameOver == LoseReasonType::TimeOut) _isTimeUp = false;
  _gameOver.reset();
  _losable.Renew();
  if (_isTimeUp || currentHeart.Get() <= 0) {
    GameOverAfter(GAME_OVER_DELAY, _isTimeUp ? LoseReasonType::TimeOut : LoseReasonType::OutOfHeart).Forget();
  } else {
    // The pause block goes on before the other comes off, so that no tap slips in between.
    GestureHandler::Block(TapBlock::Paused);
    GestureHandler::Unblock(TapBlock::Ended);
  }
}

}  // namespace Game::MainGame::Gameplay
