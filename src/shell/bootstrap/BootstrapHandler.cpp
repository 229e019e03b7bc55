/*
 * Brings the game up in two waves of tasks and ties the services to each other by events. Init
 * waits for the first wave, copies the configuration table into the store, starts the services of
 * the second wave, and subscribes to their events while that wave is under way. Later events start
 * attribution, trackers and the remote configuration. The subscriptions made here carry the token
 * of _life. A start without failures reports nine steps to the loading callback.
 */
#include "shell/bootstrap/BootstrapHandler.h"

#include <fmt/core.h>

#include <stdexcept>

#include "ads_analytics/advertisement/AdManager.h"
#include "ads_analytics/analytics/FirebaseAnalysticManager.h"
#include "ads_analytics/attribution/AdjustManager.h"
#include "ads_analytics/attribution/AppsflyerManager.h"
#include "ads_analytics/attribution/FacebookManager.h"
#include "ads_analytics/attribution/TallyhubManager.h"
#include "ads_analytics/backend/FirebaseCloudMessageManager.h"
#include "ads_analytics/backend/FirebaseManager.h"
#include "ads_analytics/consent/AppTrackingManager.h"
#include "ads_analytics/consent/IOSAppTrackingManager.h"
#include "ads_analytics/remote_config/FirebaseRemoteConfigManager.h"
#include "ads_analytics/revenue/AdTracker.h"
#include "ads_analytics/review/ReviewHandler.h"
#include "ads_analytics/trackers/LevelTracker.h"
#include "ads_analytics/trackers/ResourceTracker.h"
#include "ads_analytics/trackers/SessionTracker.h"
#include "ads_analytics/trackers/TrackerManager.h"
#include "data/config/ConfigValueManager.h"
#include "data/config/MultiConfigManager.h"
#include "data/database/ConfigTable.h"
#include "data/database/DatabaseManager.h"
#include "data/database/ItemTable.h"
#include "data/database/LevelTable.h"
#include "data/remote_levels/RemoteLevelLoader.h"
#include "data/sdk/ConfigHandler.h"
#include "data/tables/DB_Mode1Groups.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Recover.h"
#include "platform/localization/Localization.h"
#include "platform/services/ServiceError.h"
#include "services/debug_console/DebugConsoleInitializer.h"
#include "services/localization/LocalizationManager.h"
#include "services/notification/NotificationManager.h"
#include "services/progress/ProgressManager.h"
#include "services/vibration/Vibrator.h"
#include "shell/boosters/BoosterDataSO.h"
#include "shell/bootstrap/RemoteValues.h"
#include "shell/debug/CustomDebugOption.h"
#include "shell/flow/GamePanel.h"
#include "shell/home/QuickMessagePanel.h"
#include "shell/progress/GameProgressTracker.h"
#include "shell/review/ReviewPopUpTracker.h"
#include "shell/tutorials/ObjectIntroDataSO.h"

namespace Game::MainGame {
namespace {

using namespace Modules::Advertisement;
using namespace SDK;
using namespace Service::Database;
using Modules::Notification::NotificationManager;
using Modules::Progress::ProgressManager;
using Modules::Tracker::TrackerManager;
using Modules::Vibration::Vibrator;

constexpr const char* LOG_NAME = "Game.MainGame.BootstrapHandler";
constexpr Seconds PAUSE_BETWEEN_WAVES = 300ms;
constexpr Seconds PAUSE_BEFORE_ADS = 3s;
constexpr Seconds ATTRIBUTION_DEADLINE = 20s;
constexpr Seconds NO_OPEN_AD_DURING_REVIEW = 30s;
constexpr Seconds NO_OPEN_AD_AFTER_REVIEW = 10s;

// A missing configuration throws, which fails the step that asked before it hands anything to its
// service.
const Config& Identifiers() {
  if (const auto config = ConfigHandler::GetConfig()) return *config;
  throw std::runtime_error("The identifiers of the outside services are missing.");
}

Task<> ChooseLanguage() {
  co_await Recover<Platform::ServiceError>(
      Support::LocalizationManager::Instance().Init(),
      {.level = Log::Level::Error, .context = "The game stays in its first language: "});
}

// The gifts and the offers look each booster up, and the gifts its token too.
void CheckBoosters(const BoosterDataSO& catalogue) {
  using enum Enum::BoosterType;
  using enum Enum::ResourceType;
  // The lookup gives the first entry for the booster, and that one must name the matching token: a
  // Hint entry with RulerToken fails just as a missing entry does.
  for (const auto& [booster, token] : {std::pair{Hint, HintToken}, std::pair{Ruler, RulerToken}}) {
    const BoosterData* entry = catalogue.GetBoosterData(booster);
    if (entry && entry->resourceType == token) continue;
    throw std::runtime_error(fmt::format("The catalogue of boosters has no entry for {} with the token {}.",
                                         EnumName(booster), EnumName(token)));
  }
}

void CheckIntroductions(const ObjectIntroDataSO& catalogue) {
  // Extra entries are accepted; only too few for INTRO_LEVELS stop the start-up.
  if (catalogue.list.size() >= std::size(GamePanel::INTRO_LEVELS)) return;
  throw std::runtime_error(
      fmt::format("The catalogue of introductions has {} entries, and the game shows {}.",
                  catalogue.list.size(), std::size(GamePanel::INTRO_LEVELS)));
}

// The screens of a level read these only in play, where a broken one would go unseen.
Task<> ReadScreenData() {
  CheckBoosters(*Catalogue::Require<BoosterDataSO>(BoosterDataSO::PATH));
  CheckIntroductions(*Catalogue::Require<ObjectIntroDataSO>(ObjectIntroDataSO::PATH));
  co_return;
}

// A broken string table fails the start-up, but nobody waits for the choice of the language.
Task<> InitLocalization() {
  PerRun<Platform::Localization>();
  co_return ChooseLanguage().Forget();
}

void ReportRevenue(const Modules::AdTracker::ImpressionData& data) {
  const int level = ProgressManager::Instance().GetCurrentLevel();
  const int round = ProgressManager::Instance().GetCurrentRound();
  AppsflyerManager::Instance().LogAdRevenue(data);
  AdjustManager::Instance().SendRevenue(data, level);
  FirebaseAnalysticManager::Instance().LogAdRevenue(data, level, round);
}

void OnAdFailed(PlacementType type) {
  // Failures of the other placements stay silent, without even a log line here.
  if (type != PlacementType::RewardedAd) return;
  Log::Info("AD FAILED REWARDED");
  QuickMessagePanel::Open(Platform::Localize("launch.ad_failed"));
}

void WireReview(const CancellationToken& token) {
  const auto blockOpenAd = [](Seconds span) {
    // The span is captured by value, since the inner function outlives the call that made it.
    return [span] { AdManager::Instance().BlockAd(PlacementType::OpenAd, span); };
  };
  ReviewHandler::OnRequested().Subscribe(token, blockOpenAd(NO_OPEN_AD_DURING_REVIEW));
  ReviewHandler::OnReviewed().Subscribe(token, blockOpenAd(NO_OPEN_AD_AFTER_REVIEW));
}

}  // namespace

Task<> BootstrapHandler::Init(std::function<void()> onLoading) {
  // Stored first, because the steps of the first wave already report through it.
  _onLoading = std::move(onLoading);
  co_await WhenAll({InitDatabase(), InitConfigValue(), InitGameProgressTracker(), Vibrator::Instance().Init(),
                    InitLocalization(), ReadScreenData()});
  // This reads the table and the store that the first wave sets up, so that wave must be complete.
  OnEssensialInit();
  co_await Delay(PAUSE_BETWEEN_WAVES);
  // The wave is held in a task and awaited at the end; awaiting it here would put off the
  // subscriptions in OnInit until the advertisements had been initialised.
  const Task<> secondWave =
      WhenAll({InitConsentFlow(), InitFirebase(), InitAdTracker(), InitAdManager(), InitNotification(),
               InitRemoteLevel(), InitFacebook(), InitGameTracker(), InitMultiConfigSystem()});
  // No service answers within the call that starts it, so nothing has been missed.
  OnInit();
  co_await secondWave;
}

void BootstrapHandler::OnEssensialInit() {
  ConfigDictionary& store = ConfigValueManager::Instance().ConfigDictionary();
  for (const auto& row : DatabaseManager::Instance().GetTable<ConfigTable>().Entities()) {
    // The rows serve as defaults: with overwriting off, a value saved on the device is kept.
    store.SetValue(row.key, row.value, /*overwriteLocalSave=*/false);
  }
}

void BootstrapHandler::OnInit() {
  WireAdvertisements();
  WireReview(_life.Token());
  WireRemoteConfig();
  NotificationManager::Instance().CreateDailyNotifications();
  InitDebugOption();
}

// Both the remote configuration's readiness and Tallyhub's conversion data lead here, so it can
// run more than once and each step has to bear repeating.
void BootstrapHandler::OnConfigFetched() {
  Log::Info("{} ON CONFIG FETCHED", LOG_NAME);
  // One try covers all the steps, so the first failure skips those after it while the earlier ones
  // stay applied. If ApplyVibrationPresets throws, the rules for advertisements are in place, but
  // the debug console and the levels are not updated.
  try {
    RemoteValues::Store();
    RemoteValues::Unpack();
    RemoteValues::ApplyAdRules();
    RemoteValues::ApplyVibrationPresets();
    InitDebugOption();
    RemoteValues::ApplyLevels();
  } catch (const std::exception& error) {
    Log::Alert("The remote configuration is applied only in part: {}", error.what());
  }
}

Task<> BootstrapHandler::InitDatabase() {
  DatabaseManager& database = DatabaseManager::Instance();
  database.Init();
  database.RegisterTable<ConfigTable>();
  database.RegisterTable<ItemTable>();
  database.RegisterTable<LevelGroup>().Init({{Enum::GameType::Mode1, DB_Mode1Group1::MetaDefault()},
                                             {Enum::GameType::Mode1, DB_Mode1Group2::MetaDefault()}});
  // Preloading comes last, once the tables are registered and both level groups are set under
  // Mode1.
  database.PreloadDatabase();
  // A void call after co_return runs and then ends the coroutine. The keyword is also what makes
  // this a coroutine, as nothing in it is awaited.
  co_return ReportStep();
}

Task<> BootstrapHandler::InitConfigValue() {
  ConfigValueManager::Instance().Init();
  co_return ReportStep();
}

Task<> BootstrapHandler::InitGameProgressTracker() {
  ProgressManager::Instance().Init(std::make_unique<GameProgressTracker>());
  co_return ReportStep();
}

Task<> BootstrapHandler::InitConsentFlow() {
  const bool testMode = ConfigValue{"AppTrackingTestMode", ""}.GetBool();
  // InitAdManager asks this manager about the dialog, so this step stands ahead of it in the wave.
  AppTrackingManager::Instance().Init(testMode);
  co_return ReportStep();
}

Task<> BootstrapHandler::InitFirebase() {
  // The three services below are started only once Firebase itself is ready. An exception from the
  // wait skips them and the report of the step.
  co_await FirebaseManager::Instance().Init();
  FirebaseRemoteConfigManager::Instance().Init();
  FirebaseAnalysticManager::Instance().Init();
  FirebaseCloudMessageManager::Instance().Init();
  ReportStep();
}

// There is nothing to start, yet the step is reported and belongs to the nine.
Task<> BootstrapHandler::InitAdTracker() { co_return ReportStep(); }

Task<> BootstrapHandler::InitAdManager() {
  co_await NextFrame();
  // Tracking permission is requested only when ShowDialog gives false, and the advertisements wait
  // for the outcome.
  if (!AppTrackingManager::Instance().ShowDialog()) co_await IOSAppTrackingManager::Instance().Request();
  // The three seconds count from the end of that request, not from the start of the wave.
  co_await Delay(PAUSE_BEFORE_ADS);
  AdManager::Instance().Init(Identifiers(), RemoteValues::AdRulesIfSound());
  ReportStep();
}

Task<> BootstrapHandler::InitNotification() { co_return NotificationManager::Instance().Init(); }

// The loader's own task is handed on, so this is no coroutine, and no step is reported.
Task<> BootstrapHandler::InitRemoteLevel() { return RemoteLevel::RemoteLevelLoader::Instance().Init(); }

Task<> BootstrapHandler::InitFacebook() {
  Log::Info("Init facebook");
  const IDs& ids = Identifiers().ids;
  FacebookManager::Instance().Init(ids.GetID(EIDType::FACEBOOK_APPID).GetValue(),
                                   ids.GetID(EIDType::FACEBOOK_CLIENTTOKEN).GetValue());
  co_return ReportStep();
}

Task<> BootstrapHandler::InitGameTracker() {
  TrackerManager& trackers = TrackerManager::Instance();
  trackers.Register(std::make_unique<Tracker::ResourceTracker>());
  trackers.Register(std::make_unique<Tracker::LevelTracker>());
  trackers.Register(std::make_unique<Tracker::SessionTracker>());
  trackers.Register(std::make_unique<Tracker::ReviewPopUpTracker>());
  // The trackers are registered before Init and are started later, when OnFirebaseReady calls
  // StartTracker.
  trackers.Init();
  co_return ReportStep();
}

Task<> BootstrapHandler::InitMultiConfigSystem() { co_return MultiConfigManager::Instance().Init(); }

void BootstrapHandler::InitAppsFlyer() {
  const bool debugMode = ConfigValue{"AppsflyerDebugMode", ""}.GetBool();
  AppsflyerManager::Instance().Init(debugMode, Identifiers());
}

void BootstrapHandler::InitAdjust() {
  const bool isDebugMode = ConfigValue{"AdjustDebugMode", "FALSE"}.GetBool();
  AdjustManager::Instance().Init(Identifiers(), isDebugMode);
}

void BootstrapHandler::InitTallyhub() { TallyhubManager::Instance().Init(); }

void BootstrapHandler::InitDebugOption() {
  // This runs at the start and again after a fetch, so a changed DebugMode can bring the console
  // up or take it away.
  if (ConfigValue{"DebugMode", ""}.GetBool()) {
    DebugConsole::DebugConsoleInitializer::Init(std::make_unique<CustomDebugOption>());
  } else {
    DebugConsole::DebugConsoleInitializer::Destroy();
  }
}

Task<> BootstrapHandler::InitVibrator() {
  co_await Vibrator::Instance().Init();
  ReportStep();
}

void BootstrapHandler::ReportStep() const {
  // Calling an empty std::function would throw, so the check lets a caller pass no callback.
  if (_onLoading) _onLoading();
}

void BootstrapHandler::WireAdvertisements() {
  const CancellationToken token = _life.Token();
  Modules::AdTracker::AdTracker::Instance().sendRevenueEvent.Subscribe(token, ReportRevenue);
  AdManager& ads = AdManager::Instance();
  ads.onAdStarted.Subscribe(token,
                            [](PlacementType) { Vibrator::Instance().ProcessApplicationFocus(false); });
  // Attribution starts whether the advertisements came up or failed; only their having reported
  // matters.
  ads.onADInitialized.Subscribe(token, [this] { StartAttribution("ADManager initialized"); });
  ads.onADNotInitialized.Subscribe(token, [this] { StartAttribution("ADManager initialize FAILED"); });
  StartAttributionAnyway().Forget();
  ads.onADFailed.Subscribe(token, OnAdFailed);
}

void BootstrapHandler::WireRemoteConfig() {
  const CancellationToken token = _life.Token();
  TallyhubManager::Instance().onConversionDataSuccess.Subscribe(token, this,
                                                                &BootstrapHandler::OnConfigFetched);
  FirebaseManager::onInit().Subscribe(token, this, &BootstrapHandler::OnFirebaseReady);
  // Appsflyer's conversion data is passed on to Tallyhub, whose own event, subscribed above, calls
  // OnConfigFetched.
  AppsflyerManager::Instance().onConversionDataReceived.Subscribe(
      token, [](const ConversionMap& data) { TallyhubManager::Instance().OnConversionDataSuccess(data); });
  FirebaseRemoteConfigManager::Instance().onReady.Subscribe(token, this, &BootstrapHandler::OnConfigFetched);
}

void BootstrapHandler::OnFirebaseReady() {
  InitTallyhub();
  // Tallyhub is initialised first and then given what Appsflyer holds at this moment; data that
  // comes later arrives through the subscription in WireRemoteConfig.
  TallyhubManager::Instance().OnConversionDataSuccess(AppsflyerManager::Instance().conversionData);
  TrackerManager::Instance().StartTracker();
}

// The services pass over a repeated start.
void BootstrapHandler::StartAttribution(const char* reason) {
  Log::Info("{} {}", LOG_NAME, reason);
  Log::Info("{} Start initialize MMP Adjust & Appsflyer", LOG_NAME);
  // Nothing cancels the deadline when the advertisements report, so these two can be started a
  // second time.
  InitAdjust();
  InitAppsFlyer();
}

// In case the advertisements never report.
Task<> BootstrapHandler::StartAttributionAnyway() {
  // The twenty seconds run from the wiring in OnInit, and the token ties the wait to _life.
  co_await RealDelay(ATTRIBUTION_DEADLINE, _life.Token());
  StartAttribution("MMP self-initialize ");
}

}  // namespace Game::MainGame
