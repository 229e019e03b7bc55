#pragma once

#include <memory>

#include "data/config/ConfigValue.h"
#include "foundation/patterns/PersistentSingleton.h"
#include "services/progress/IProgressTracker.h"
#include "services/progress/PresetType.h"

namespace Game::Modules::Progress {

// Passes every question on to the tracker that it is given at start-up. A question before that throws.
class ProgressManager : public PersistentSingleton<ProgressManager>, public IProgressTracker {
 public:
  void Init(std::unique_ptr<IProgressTracker> progressTracker) { _tracker = std::move(progressTracker); }

  int GetCurrentLevelProgress() const override { return Tracker().GetCurrentLevelProgress(); }
  int GetCurrentMainLevel() const override { return Tracker().GetCurrentMainLevel(); }
  int GetCurrentLevel() const override { return Tracker().GetCurrentLevel(); }
  int GetCurrentRound() const override { return Tracker().GetCurrentRound(); }
  int GetCurrentMode() const override { return Tracker().GetCurrentMode(); }
  bool IsIAPUser() const override { return Tracker().IsIAPUser(); }
  bool IsAd() const override { return Tracker().IsAd(); }

  PresetType GetCurrentPresetType() const { return IsIAPUser() ? PresetType::IAP : PresetType::Normal; }
  bool CanShowLevelName() const;

 private:
  const IProgressTracker& Tracker() const;

  std::unique_ptr<IProgressTracker> _tracker;
  ConfigValue _showLevelName{"show_level_name", "FALSE"};
  ConfigValue _levelStartShowLevelName{"lv_start_show_level_name", "3"};
};

}  // namespace Game::Modules::Progress
