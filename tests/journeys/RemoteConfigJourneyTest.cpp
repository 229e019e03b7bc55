#include <nlohmann/json.hpp>

#include <cstdlib>

#include "ads_analytics/advertisement/AdManager.h"
#include "data/config/ConfigValue.h"
#include "foundation/toolkit/Compressor.h"
#include "journeys/Journey.h"
#include "platform/device/HeadlessDevice.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Game;
using Json = nlohmann::json;
using Modules::Advertisement::AdManager;

constexpr const char* URL_VARIABLE = "QUILLMORE_REMOTE_CONFIG_URL";

class RemoteConfigJourney : public Journey {
 protected:
  ~RemoteConfigJourney() override { unsetenv(URL_VARIABLE); }

  void Publish(const Json& values) { WriteServiceFile("remote_config.json", values.dump()); }
  static std::string Read(const char* key) { return ConfigValue{key, ""}.GetString(); }
  static int AdCoolDown() { return AdManager::Instance().adConfig->adCoolDown; }

  int ArrowsOfTheNextLevel() {
    _game->Press("HomePanel", "Play");
    _game->Until("GamePanel");
    return State().arrowsLeft.value();
  }
};

TEST_F(RemoteConfigJourney, ARemoteValueBeatsTheDevicesWhichBeatsTheShippedTable) {
  LaunchWith({.level = 20});
  EXPECT_EQ(Read("TotalLevel_Mode1"), "200");
  LaunchWith({.level = 20, .config = {{"TotalLevel_Mode1", "150"}}});
  EXPECT_EQ(Read("TotalLevel_Mode1"), "150");
  Publish({{"TotalLevel_Mode1", "100"}});
  Relaunch();
  EXPECT_EQ(Read("TotalLevel_Mode1"), "100");
}

TEST_F(RemoteConfigJourney, ACampaignsValueTakesEffectWhenItsDataArrivesAndIsThereAtTheNextLaunch) {
  const Json targeted = {{{"campaign", "winter"}, {"value", R"({"adCoolDown": 1})"}},
                         {{"campaign", "Spring"}, {"value", R"({"adCoolDown": 2})"}}};
  Publish({{"AdConfig", R"({"adCoolDown": 3})"}, {"th__AdConfig", targeted.dump()}});
  LaunchWith({.level = 20});
  EXPECT_EQ(AdCoolDown(), 3);

  WriteServiceFile("conversion_data.json", R"({"campaign": "spring"})");
  Relaunch();
  EXPECT_EQ(AdCoolDown(), 2);

  Launch();
  _game->Wait(2s);
  EXPECT_EQ(AdCoolDown(), 2) << "Attribution has not started yet, so this is the data that was kept.";
}

}  // namespace
