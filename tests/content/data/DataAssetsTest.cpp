/*
 * Checks that what the data assets name can be found. The first test walks the item rows, sounds,
 * boosters, intros, notifications and ad rules, looks up icons and sound files on the way, and
 * gathers text keys into one list that it checks at the end. The second test goes through the
 * lookups for notifications, identifiers and vibration. The fixture registers the data, and the
 * first test adds the ads and boosters itself.
 */
#include "ads_analytics/advertisement/AdManager.h"
#include "content/ads/AdTemplates.h"
#include "content/boosters/BoosterContent.h"
#include "content/data/DataAssets.h"
#include "data/sdk/ConfigHandler.h"
#include "data/tables/DB_Item.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Catalogue.h"
#include "engine/render/Sprite.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/localization/Localization.h"
#include "services/notification/NotificationData.h"
#include "services/sound/SoundData.h"
#include "services/vibration/Vibrator.h"
#include "shell/boosters/BoosterDataSO.h"
#include "shell/tutorials/ObjectIntroDataSO.h"
#include "support/EngineTest.h"

namespace Game::Modules {
namespace {

class DataAssetsTest : public EngineTest {
 protected:
  DataAssetsTest() { Game::MainGame::RegisterData(); }
};

TEST_F(DataAssetsTest, EveryIconSoundAndTextThatTheDataNamesIsShipped) {
  std::vector<std::string> keys;
  Service::Database::DB_Item::ForEachEntity([&](const auto& item) {
    for (const auto& icon : {item.BigIcon(), item.SmallIcon(), item.ItemIcon()}) {
      // An expectation that fails does not stop the loop, so one run reports all the icons that
      // are absent, each by its key.
      EXPECT_TRUE(Catalogue::Find<Sprite>(icon)) << icon;
    }
    keys.push_back(item.Description());
  });
  const auto sounds = Catalogue::Require<Sound::SoundData>("SoundData");
  for (const AudioClip& clip : {sounds->clickSfx, sounds->tapSfx, sounds->moveSfx}) {
    // A clip carries a bare name, so a clip called "tap" has to exist as "sounds/tap.ogg".
    EXPECT_TRUE(AssetFiles::Exists("sounds/" + clip.name + ".ogg")) << clip.name;
  }

  // These must precede the lookups below, because the fixture has registered only the data.
  MainGame::RegisterAds();
  MainGame::RegisterBoosters();
  for (const auto& booster : Catalogue::Require<MainGame::BoosterDataSO>("BoosterDataSO")->boosterDatas) {
    keys.insert(keys.end(), {booster.name, booster.description});
  }
  for (const auto& intro : Catalogue::Require<MainGame::ObjectIntroDataSO>("ObjectIntroDataSO")->list) {
    keys.insert(keys.end(), {intro.name, intro.tutText});
  }
  for (const auto& context :
       Catalogue::Require<Notification::NotificationData>("Notification Data")->contexts) {
    keys.insert(keys.end(), {context.title, context.message});
  }
  keys.push_back(Catalogue::Require<Advertisement::AdConfig>(Advertisement::AdManager::ADCONFIG_RESOURCE_PATH)
                     ->adBreakRewardDescription);
  for (const std::string& key : keys) EXPECT_TRUE(PerRun<Platform::Localization>().HasText(key)) << key;
}

TEST_F(DataAssetsTest, TheServicesFindWhatTheyAskFor) {
  using enum Notification::NotificationContextType;
  // Each of the four times of day must lead to a context that has a title.
  for (const auto type : {Morning, Noon, Evenning, Midnight}) {
    EXPECT_NE(Catalogue::Require<Notification::NotificationData>("Notification Data")->GetContext(type).title,
              "");
  }
  using enum SDK::EIDType;
  for (const auto kind : {MAX_INTERSTITIAL_AD, MAX_REWARD_AD, MAX_BANNER_AD, MAX_OPEN_AD, MAX_PRIVACY_LINK,
                          FACEBOOK_APPID, FACEBOOK_CLIENTTOKEN, APPSFLYER_DEV_KEY, APPSFLYER_APP_ID}) {
    // This asks that the identifier is filled in, not that it has a valid form.
    EXPECT_NE(SDK::ConfigHandler::GetConfig()->ids.GetID(kind).GetValue(), "");
  }
  // Initialisation is awaited before the first vibration. The headless device records requests, so
  // one call must leave exactly one entry.
  Await(Vibration::Vibrator::Instance().Init());
  Vibration::Vibrator::Vibrate(Vibration::VibrationPresetType::Light);
  EXPECT_EQ(Platform::GetHeadlessDevice().vibrations.size(), 1u);
}

}  // namespace
}  // namespace Game::Modules
