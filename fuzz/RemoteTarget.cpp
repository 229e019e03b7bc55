// The input is a remote configuration. Packed values are written out in it, and are packed on their way in.

#include "ads_analytics/advertisement/AdManager.h"
#include "data/config/ConfigValue.h"
#include "data/records/ProgressData.h"
#include "data/remote_levels/RemoteLevelLoader.h"
#include "foundation/toolkit/Compressor.h"
#include "fuzz/Target.h"
#include "gameplay/level/LevelPicker.h"
#include "platform/services/JsonObject.h"
#include "platform/services/RemoteConfig.h"
#include "services/vibration/Vibrator.h"
#include "shell/bootstrap/BootstrapHandler.h"

namespace Fuzz {
namespace {

using namespace Game;
using namespace Game::Modules::Advertisement;
using namespace Game::Modules::Vibration;
using Values = Platform::RemoteConfig::Values;

// The one key whose value ValuesOf compresses.
constexpr const char* PACKED = "monetization_system";
constexpr int SAVED_LEVEL = 9;
constexpr std::array KINDS_OF_AD{PlacementType::Banner, PlacementType::Interstitial,
                                 PlacementType::RewardedAd, PlacementType::OpenAd};

// Has its values at once, where a fetch would take several frames.
struct InstantRemoteConfig : Platform::RemoteConfig {
  explicit InstantRemoteConfig(Values active) : values(std::move(active)) {}
  Task<> SetOptions(Options) override { co_return; }
  Task<> Fetch(Seconds) override { co_return; }
  Task<bool> Activate() override { co_return false; }
  // The reference points into this object and ends with it.
  const Values& AllValues() const override { return values; }

  Values values;
};

// Turns each member into text and gives none for a text that is no object. From {"AdConfig":
// {"skipAd": true}} come that rule set as text and empty values for the other two keys named
// below.
std::optional<Values> ValuesOf(const std::string& input) {
  const auto object = Platform::ParseJsonObject(input);
  if (!object) return std::nullopt;
  // A value stays on the device, and a bad one from an earlier input would stand in the way of these.
  Values values{{PACKED, ""}, {"AdConfig", ""}, {"VibrationConfig", ""}};
  for (const auto& [key, value] : object->items()) {
    const std::string text = Platform::PlainText(value);
    // A packed value given as a string is taken as it stands, so an input can also hold bytes that
    // do not unpack. Anything else under that key is compressed from its text.
    values[key] =
        key == PACKED && !value.is_string() ? Modules::Compression::Compressor::Compress(text) : text;
  }
  return values;
}

// Prepares the folder before the game sees it: the campaign file comes first, then a bare engine
// saves the level. SaveAll must come before Launch, which ends that engine and the records it
// holds.
void LaunchFromACampaign(Stage& stage) {
  stage.Folder().Write("services/conversion_data.json", R"({"campaign": "spring", "campaign_id": 7})");
  stage.StartEngine(/*onFolder=*/true);
  PlayerSave::Get<MainGame::ProgressData>().level = SAVED_LEVEL;
  PlayerSave::SaveAll();
  stage.Launch();
  stage.Game().Wait(1s);
}

// Reads the one value as each type in turn. The results are dropped, as the question is only
// whether a reading throws.
void UseValue(const ConfigValue& value) {
  value.GetInt();
  value.GetLong();
  value.GetFloat();
  value.GetBool();
}

void UseRules() {
  for (const PlacementType kind : KINDS_OF_AD) AdManager::Instance().CanShowAd(kind);
  Vibrator::Vibrate(VibrationPresetType::Light);
  Vibrator::Vibrate(VibrationPresetType::Heavy);
}

// PickLevel is tried only when the loader has a text for this level. Await runs frames until the
// level is there, since nothing else moves the game on.
void UseRemoteLevel(Stage& stage) {
  if (RemoteLevel::RemoteLevelLoader::Instance().GetLevelRemoteJson(1, 0).empty()) return;
  stage.Await(MainGame::Gameplay::PickLevel(1, ConfigValue{"TotalLevel_Mode1", ""}.GetInt()));
}

// Refused inputs return before the launch, so they cost only the parsing. The game is launched for
// the first accepted input and kept for the next ones. The new values must be provided before
// OnConfigFetched, which is told that they are there.
bool Apply(Stage& stage, const std::string& input) {
  const auto values = ValuesOf(input);
  if (!values) return false;
  if (!stage.IsRunning()) LaunchFromACampaign(stage);
  ProvidePerRun<Platform::RemoteConfig>(std::make_unique<InstantRemoteConfig>(*values));
  PerRun<MainGame::BootstrapHandler>().OnConfigFetched();
  // A key is asked for without its prefix of four characters: "th__speed" is read as "speed", and
  // "speed" as itself.
  for (const auto& [key, value] : *values) UseValue({key.starts_with("th__") ? key.substr(4) : key, ""});
  UseRules();
  UseRemoteLevel(stage);
  return true;
}

// The second launch begins with what the first has stored.
void PlayTwoLaunches(Stage& stage, const std::string& input) {
  const auto values = ValuesOf(input);
  // The file has to be there before the first launch. An object is written with its packed value
  // and the empty defaults, any other text as it is, so that the launch also meets a file that is
  // no JSON.
  stage.Folder().Write("services/remote_config.json",
                       values ? Platform::ToText(nlohmann::json(*values)) : input);
  LaunchFromACampaign(stage);
  for (const PlacementType kind : KINDS_OF_AD) {
    // The task is let go because the frames it needs are run by the Wait below.
    AdManager::Instance().ShowAd(kind).Forget();
    stage.Game().Wait(4s);
  }
  // Ends the first run but keeps the folder, and with it what that run has stored.
  stage.Launch();
  stage.PlaySavedLevel();
}

}  // namespace

const Target REMOTE{"remote", Apply, PlayTwoLaunches};

}  // namespace Fuzz
