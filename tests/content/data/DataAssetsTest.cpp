#include "content/data/DataAssets.h"
#include "data/sdk/ConfigHandler.h"
#include "data/tables/DB_Item.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Catalogue.h"
#include "engine/render/Sprite.h"
#include "platform/device/HeadlessDevice.h"
#include "services/notification/NotificationData.h"
#include "services/sound/SoundData.h"
#include "services/vibration/Vibrator.h"
#include "support/EngineTest.h"

namespace Game::Modules {
namespace {

class DataAssetsTest : public EngineTest {
 protected:
  DataAssetsTest() { Game::MainGame::RegisterData(); }
};

TEST_F(DataAssetsTest, EveryIconAndSoundThatTheDataNamesIsShipped) {
  Service::Database::DB_Item::ForEachEntity([](const auto& item) {
    for (const auto& icon : {item.BigIcon(), item.SmallIcon(), item.ItemIcon()}) {
      EXPECT_TRUE(Catalogue::Find<Sprite>(icon)) << icon;
    }
  });
  const auto sounds = Catalogue::Require<Sound::SoundData>("SoundData");
  for (const AudioClip& clip : {sounds->clickSfx, sounds->tapSfx, sounds->moveSfx}) {
    EXPECT_TRUE(AssetFiles::Exists("sounds/" + clip.name + ".ogg")) << clip.name;
  }
}

TEST_F(DataAssetsTest, TheServicesFindWhatTheyAskFor) {
  using enum Notification::NotificationContextType;
  for (const auto type : {Morning, Noon, Evenning, Midnight}) {
    EXPECT_NE(Catalogue::Require<Notification::NotificationData>("Notification Data")->GetContext(type).title,
              "");
  }
  using enum SDK::EIDType;
  for (const auto kind : {MAX_INTERSTITIAL_AD, MAX_REWARD_AD, MAX_BANNER_AD, MAX_OPEN_AD, MAX_PRIVACY_LINK,
                          FACEBOOK_APPID, FACEBOOK_CLIENTTOKEN, APPSFLYER_DEV_KEY, APPSFLYER_APP_ID}) {
    EXPECT_NE(SDK::ConfigHandler::GetConfig()->ids.GetID(kind).GetValue(), "");
  }
  Await(Vibration::Vibrator::Instance().Init());
  Vibration::Vibrator::Vibrate(Vibration::VibrationPresetType::Light);
  EXPECT_EQ(Platform::GetHeadlessDevice().vibrations.size(), 1u);
}

}  // namespace
}  // namespace Game::Modules
