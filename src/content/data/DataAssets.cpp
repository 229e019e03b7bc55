/*
 * Registers data assets in the catalogue by type and address: the sounds and icons are made by
 * small functions in code, the other three are tied to JSON files.
 */
#include "content/data/DataAssets.h"

#include "data/sdk/ConfigHandler.h"
#include "engine/assets/Catalogue.h"
#include "engine/render/Sprite.h"
#include "foundation/json/JsonAsset.h"
#include "services/notification/NotificationData.h"
#include "services/sound/SoundData.h"
#include "services/vibration/Vibrator.h"

namespace Game::MainGame {
namespace {

using Modules::Notification::NotificationData;
using Modules::Sound::SoundData;
using Modules::Vibration::VibrationConfig;
using Modules::Vibration::Vibrator;
using SDK::ConfigHandler;

// An icon's address is the name of its drawing.
void RegisterItemIcons() {
  for (const char* icon : {"ui/coin", "ui/coin_pile", "ui/bulb", "ui/ruler", "ui/no_ads"}) {
    // The pointer is captured by value because the loop variable is gone once the loop ends, while
    // the string literal it points to lasts as long as the program.
    Catalogue::Add<Sprite>(icon, [icon] { return Sprite(icon); });
  }
}

}  // namespace

void RegisterData() {
  Catalogue::Add<SoundData>(SoundData::PATH, [] {
    return SoundData{.clickSfx = {"click"}, .tapSfx = {"bump"}, .moveSfx = {"slide"}};
  });
  AddJsonAsset<VibrationConfig>(Vibrator::CONFIG_PATH, "config/vibration.json");
  AddJsonAsset<NotificationData>(NotificationData::PATH, "config/notifications.json");
  // The same constant serves as address and as file name: a folder "a" and a Path "b" give
  // "a/b.json".
  AddJsonAsset<SDK::Config>(ConfigHandler::Path,
                            std::string(ConfigHandler::ConfigPath) + "/" + ConfigHandler::Path + ".json");
  RegisterItemIcons();
}

}  // namespace Game::MainGame
