#pragma once

namespace Game::Modules::Progress {

// Where the player stands, for code that knows nothing of the saved records.
class IProgressTracker {
 public:
  virtual ~IProgressTracker() = default;

  // The level count that the advertisement rules measure against.
  virtual int GetCurrentLevelProgress() const = 0;
  virtual int GetCurrentMainLevel() const = 0;
  virtual int GetCurrentLevel() const = 0;
  virtual int GetCurrentRound() const = 0;
  virtual int GetCurrentMode() const = 0;
  virtual bool IsIAPUser() const = 0;
  // Advertisements are still on for this player.
  virtual bool IsAd() const = 0;
};

}  // namespace Game::Modules::Progress
