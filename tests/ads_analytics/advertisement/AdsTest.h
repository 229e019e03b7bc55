/*
 * Gives ad tests a running game with desktop services, a player whose answers are plain fields,
 * and a record of ad signals. The constructor installs the services and registers the ads, hands
 * the player to the progress manager, and then subscribes to the ad manager's signals. A test
 * adjusts the rules, identifiers, service file or network rows, starts the manager with Init or
 * Launch, and moves time on with the waiting helpers. What the manager signalled then stands in
 * `_events` in order of arrival.
 */
#pragma once

#include <gmock/gmock.h>

#include <stdexcept>

#include "ads_analytics/advertisement/AdManager.h"
#include "ads_analytics/advertisement/AdNetworkData.h"
#include "content/ads/AdTemplates.h"
#include "data/sdk/ConfigHandler.h"
#include "engine/assets/Catalogue.h"
#include "engine/storage/Files.h"
#include "engine/ui/RectTransform.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/mediation/TestAd.h"
#include "platform/services/Mediation.h"
#include "services/progress/ProgressManager.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace Game::Modules::Advertisement {

// The getters read the fields at the time of the call, so a test can change the player in mid-run.
// With isBroken set, the three level getters throw, while round, mode, IsIAPUser and IsAd still
// answer.
struct Player : Progress::IProgressTracker {
  int GetCurrentLevelProgress() const override { return Level(); }
  int GetCurrentMainLevel() const override { return Level(); }
  int GetCurrentLevel() const override { return Level(); }
  int GetCurrentRound() const override { return 0; }
  int GetCurrentMode() const override { return 0; }
  bool IsIAPUser() const override { return hasPaid; }
  bool IsAd() const override { return hasAds; }

  int Level() const {
    if (isBroken) throw std::runtime_error("The progress cannot be read.");
    return level;
  }

  int level = 10;
  bool hasPaid = false;
  bool hasAds = true;
  bool isBroken = false;
};

// The ad manager over the desktop's mediation service, for a player at level 10.
class AdsTest : public EngineTest {
 protected:
  using enum PlacementType;

  AdsTest() {
    _frameTime = 50ms;
    Log::SetEnabled(true);
    Platform::InstallDesktopServices();
    Game::MainGame::RegisterAds();
    auto player = std::make_unique<Player>();
    // The pointer must be taken before the move, which leaves `player` empty.
    _player = player.get();
    Progress::ProgressManager::Instance().Init(std::move(player));
    Note(_ads.onAdStarted, "started ");
    Note(_ads.onADFinished, "finished ");
    Note(_ads.onADFailed, "failed ");
  }

  static void SetService(const std::string& json) {
    Files::Write(Files::InDataDir("services/mediation.json"), json);
  }

  static void SetNetworks(std::vector<ADNetworkConfig> rows) {
    // The factory holds its own copy of the rows, so it can run after the argument is gone.
    Catalogue::Add<AdNetworkData>(AdManager::RESOURCE_PATH, [rows] { return AdNetworkData{rows}; });
  }

  // The manager gets a copy of `_rules` made here; changing `_rules` later does not reach it.
  void Init() { _ads.Init(_identifiers, std::make_shared<AdConfig>(_rules)); }

  // Runs on until the preloading is over.
  void Launch() {
    Init();
    RunFor(5s);
  }

  // How many seconds of real time the condition takes to come true.
  double TimeUntil(const std::function<bool()>& condition) {
    const double start = Time::Now(Clock::Real);
    RunUntil(condition, 120s);
    return Time::Now(Clock::Real) - start;
  }

  double TimeOf(const Task<bool>& show) {
    return TimeUntil([&] { return show.IsDone(); });
  }

  static bool IsTestAdUp() { return Scenes::Find<Platform::TestAd>() != nullptr; }

  static bool IsBannerUp() {
    // An absent banner and one that is present but inactive both count as down.
    const Object* banner = PerRun<World>().Root().FindDescendant("TestBanner");
    return banner && banner->IsActiveInScene();
  }

  void CloseTestAd() {
    // Waiting first matters, because Find gives null while no ad is up and the next line
    // dereferences it.
    RunUntil(IsTestAdUp);
    const Object& ad = Scenes::Find<Platform::TestAd>()->GetObject();
    Finger(*_engine).Tap(RectOf(*ad.FindDescendant("Close")).ScreenCenter());
  }

  static Platform::Mediation& Service() { return PerRun<Platform::Mediation>(); }

  AdManager& _ads = AdManager::Instance();
  Player* _player;
  SDK::Config _identifiers;
  // The default player at level 10 is past the banner start of 3 and inside the one cool-down row,
  // which spans levels 4 to 9999.
  AdConfig _rules{.configPresets = {{.bannerAdLevelStart = 3,
                                     .coolDownConfigs = {{.fromLevel = 4,
                                                          .toLevel = 9999,
                                                          .timeCoolDown = 120,
                                                          .levelCoolDown = 2,
                                                          .isShowInter = true}}}},
                  .adBreakEnable = false};
  std::vector<std::string> _events;

 private:
  void Note(Signal<PlacementType>& signal, std::string what) {
    signal.Subscribe({}, [this, what](PlacementType type) { _events.push_back(what + EnumName(type)); });
  }
};

}  // namespace Game::Modules::Advertisement
