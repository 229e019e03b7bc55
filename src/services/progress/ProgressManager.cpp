#include "services/progress/ProgressManager.h"

#include <stdexcept>

namespace Game::Modules::Progress {

bool ProgressManager::CanShowLevelName() const {
  return _showLevelName.GetBool() && GetCurrentLevel() >= _levelStartShowLevelName.GetInt();
}

const IProgressTracker& ProgressManager::Tracker() const {
  if (!_tracker) throw std::logic_error("The progress manager has not been given its tracker.");
  return *_tracker;
}

}  // namespace Game::Modules::Progress
