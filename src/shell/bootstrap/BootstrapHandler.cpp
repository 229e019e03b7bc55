#include "shell/bootstrap/BootstrapHandler.h"

#include "ads_analytics/advertisement/AdManager.h"
#include "data/config/ConfigValueManager.h"
#include "data/config/MultiConfigManager.h"
#include "data/database/ConfigTable.h"
#include "data/database/DatabaseManager.h"
#include "data/database/ItemTable.h"
#include "data/database/LevelTable.h"
#include "data/remote_levels/RemoteLevelLoader.h"
#include "data/sdk/ConfigHandler.h"
#include "data/tables/DB_Mode1Groups.h"
#include "engine/core/Log.h"
#include "services/localization/LocalizationManager.h"
#include "services/notification/NotificationManager.h"
#include "services/progress/ProgressManager.h"
#include "services/vibration/Vibrator.h"
#include "shell/progress/GameProgressTracker.h"

namespace Game::MainGame {
namespace {

using namespace Service::Database;
using Modules::Advertisement::AdManager;
using Modules::Notification::NotificationManager;
using Modules::Vibration::Vibrator;

constexpr Seconds PAUSE_BETWEEN_WAVES = 300ms;
constexpr Seconds PAUSE_BEFORE_ADS = 3000ms;

}  // namespace

Task<> BootstrapHandler::Init(std::function<void()> onLoading) {
  _onLoading = std::move(onLoading);
  co_await WhenAll({InitDatabase(), InitConfigValue(), InitGameProgressTracker(), Vibrator::Instance().Init(),
                    Support::LocalizationManager::Instance().Init()});
  OnEssensialInit();
  co_await Delay(PAUSE_BETWEEN_WAVES);
  const Task<> secondWave = WhenAll(
      {InitAdTracker(), InitAdManager(), InitNotification(), InitRemoteLevel(), InitMultiConfigSystem()});
  OnInit();
  co_await secondWave;
}

void BootstrapHandler::OnEssensialInit() {
  ConfigDictionary& store = ConfigValueManager::Instance().ConfigDictionary();
  for (const auto& row : DatabaseManager::Instance().GetTable<ConfigTable>().Entities()) {
    store.SetValue(row.key, row.value, /*overwriteLocalSave=*/false);
  }
}

void BootstrapHandler::OnInit() { NotificationManager::Instance().CreateDailyNotifications(); }

Task<> BootstrapHandler::InitDatabase() {
  DatabaseManager& database = DatabaseManager::Instance();
  database.Init();
  database.RegisterTable<ConfigTable>();
  database.RegisterTable<ItemTable>();
  database.RegisterTable<LevelGroup>().Init({{Enum::GameType::Mode1, DB_Mode1Group1::MetaDefault()},
                                             {Enum::GameType::Mode1, DB_Mode1Group2::MetaDefault()}});
  database.PreloadDatabase();
  co_return ReportStep();
}

Task<> BootstrapHandler::InitConfigValue() {
  ConfigValueManager::Instance().Init();
  co_return ReportStep();
}

Task<> BootstrapHandler::InitGameProgressTracker() {
  Modules::Progress::ProgressManager::Instance().Init(std::make_unique<GameProgressTracker>());
  co_return ReportStep();
}

Task<> BootstrapHandler::InitAdTracker() { co_return ReportStep(); }

Task<> BootstrapHandler::InitAdManager() {
  co_await NextFrame();
  co_await Delay(PAUSE_BEFORE_ADS);
  AdManager::Instance().Init(*SDK::ConfigHandler::GetConfig());
  ReportStep();
}

Task<> BootstrapHandler::InitNotification() { co_return NotificationManager::Instance().Init(); }

Task<> BootstrapHandler::InitRemoteLevel() { return RemoteLevel::RemoteLevelLoader::Instance().Init(); }

Task<> BootstrapHandler::InitMultiConfigSystem() { co_return MultiConfigManager::Instance().Init(); }

Task<> BootstrapHandler::InitVibrator() {
  co_await Vibrator::Instance().Init();
  ReportStep();
}

void BootstrapHandler::ReportStep() const {
  if (_onLoading) _onLoading();
}

}  // namespace Game::MainGame
