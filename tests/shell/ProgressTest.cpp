/*
 * Checks what ProgressManager answers once a GameProgressTracker is its source. The tests write
 * straight into the saved records and ask again at once, so an answer kept from before the change
 * would fail them. The last test raises the level through CommonAction and reads it back after a
 * relaunch.
 */
#include <climits>

#include "data/config/ConfigValueManager.h"
#include "data/records/ProgressData.h"
#include "data/records/ResourceData.h"
#include "services/progress/ProgressManager.h"
#include "shell/flow/CommonAction.h"
#include "shell/progress/GameProgressTracker.h"
#include "support/EngineTest.h"

namespace Game::MainGame {
namespace {

using Modules::Progress::PresetType;
using Modules::Progress::ProgressManager;

class ProgressTest : public EngineTest {
 protected:
  ProgressTest() { _manager.Init(std::make_unique<GameProgressTracker>()); }

  ProgressManager& _manager = ProgressManager::Instance();
  ProgressData& _progress = PlayerSave::Get<ProgressData>();
};

TEST_F(ProgressTest, TheAnswersFollowTheRecords) {
  EXPECT_TRUE(_manager.IsAd());
  EXPECT_EQ(_manager.GetCurrentPresetType(), PresetType::Normal);
  // A purchase makes a paying player, but only the token takes the advertisements away.
  _progress.totalPurchase = 1;
  EXPECT_TRUE(_manager.IsAd());
  EXPECT_EQ(_manager.GetCurrentPresetType(), PresetType::IAP);
  PlayerSave::Get<ResourceData>().Add(Enum::ResourceType::RemoveAdToken, 1);
  EXPECT_FALSE(_manager.IsAd());
  _progress.totalPurchase = 0;
  // With no purchase left the preset falls back to Normal, yet the token still keeps
  // advertisements off, so the two answers rest on different records.
  EXPECT_FALSE(_manager.IsAd());
  EXPECT_EQ(_manager.GetCurrentPresetType(), PresetType::Normal);
}

TEST_F(ProgressTest, LevelNamesShowFromTheThirdLevelOnceSwitchedOn) {
  ConfigValueManager::Instance().Init();
  _progress.level = 3;
  EXPECT_FALSE(_manager.CanShowLevelName());
  ConfigValueManager::Instance().ConfigDictionary().SetValue("show_level_name", "true", false);
  EXPECT_TRUE(_manager.CanShowLevelName());
  _progress.level = 2;
  EXPECT_FALSE(_manager.CanShowLevelName());
}

TEST_F(ProgressTest, TheLevelIsRaisedAndSavedUpToTheLargest) {
  // One below the largest int: the first call reaches INT_MAX and the second has to stay there, as
  // another step would overflow.
  _progress.level = INT_MAX - 1;
  CommonAction::IncreaseLevelId();
  CommonAction::IncreaseLevelId();
  Relaunch();
  // Fetched anew, because _progress was bound before the relaunch.
  EXPECT_EQ(PlayerSave::Get<ProgressData>().level, INT_MAX);
}

}  // namespace
}  // namespace Game::MainGame
