#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/config/ConfigValue.h"
#include "engine/core/Observable.h"
#include "engine/core/Task.h"
#include "foundation/patterns/MonoSingleton.h"
#include "gameplay/Events.h"
#include "gameplay/board/Board.h"

namespace Game::MainGame::Gameplay {

// Owns the level in play: loads it, counts its arrows and hearts, and decides how it ends. A play has one
// ending at a time, and none while it is paused.
class GameController : public MonoSingleton<GameController> {
 public:
  static constexpr int FULL_HEARTS = 3;

  // Filled by the template.
  Handle<Board> _board;

  // The arrows that are still on the board.
  Observable<int> totalArrows;
  Observable<int> currentHeart{FULL_HEARTS};
  std::optional<LevelSession> currentLevelSession;
  // The countdown's seconds at the last game over.
  int remainingTime = 0;
  // The rewarded advertisements of this play.
  int reviveHeartAdWatched = 0;
  int reviveTimeAdWatched = 0;
  int gridBoosterRewardAdWatched = 0;
  int hintBoosterRewardAdWatched = 0;

  // Both check the level before they tear down the one in play: a level that cannot be played fails them,
  // and leaves the board and its session as they were. A later load drops one that is still picking.
  Task<std::shared_ptr<const LevelData>> LoadLevel(int levelID);
  // Unlike LoadLevel, it keeps the counts of rewarded advertisements.
  Task<std::shared_ptr<const LevelData>> LoadLevelJson(std::string json, int level);
  // Ends the play, empties the board, fills the hearts and zeroes the counts of rewarded advertisements.
  void Reset();

  Arrow* GetHint() { return _board->GetHint(); }
  bool CanShowHint() const { return _board->CanShowHint(); }

  // The countdown reached zero: taps stop, and no continue goes on without more time.
  void TimeRanOut();
  // Raises GameOverEvent, unless the play has ended or has a game over already.
  void DeclareGameOver(Enum::LoseReasonType reason);
  // Takes back the game over, once hearts or time have been given. If the other is used up too, its game over
  // follows. If not, taps come back when the caller lifts the pause.
  void Continue();

  // Cancelled when the player gives up, leaves, or starts a level.
  CancellationToken WhilePlaying() const { return _play.Token(); }
  // A level is in play, and no ending is on its way or shown: the time has not run out, nor the hearts.
  bool IsUndecided() const { return !_losable.IsCancelled() && !_isTimeUp && currentHeart.Get() > 0; }

 protected:
  void OnEnable() override;

 private:
  void ClearPlay();
  void EndPlay();
  Task<std::shared_ptr<const LevelData>> BeginPlay(LevelSession session);

  void OnArrowGoAway(const ArrowGoAwayEvent& event);
  void OnArrowEscapeFailed(const ArrowEscapeFailedEvent& event);
  void OnGameOver(const GameOverEvent& event);

  Task<> ClearBoard(Cell lastCoord);
  Task<> GameOverAfter(Seconds delay, Enum::LoseReasonType reason);

  ConfigValue _totalLevel{"TotalLevel_Mode1", ""};
  CancellationSource _play;
  // Renewed by every load, so that only the latest goes on to play.
  CancellationSource _loading;
  // Cancelled while the play cannot be lost, which drops every game over that is on its way. There is none to
  // lose before the first level.
  CancellationSource _losable = CancellationSource::AlreadyCancelled();
  // The one whose screen is up.
  std::optional<Enum::LoseReasonType> _gameOver;
  bool _isTimeUp = false;
  bool _isPaused = false;
};

}  // namespace Game::MainGame::Gameplay
