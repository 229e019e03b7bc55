// The input is what the settings store holds, as an object. Any other text stands for each of the records.

#include "data/records/FTUEData.h"
#include "data/records/ProgressData.h"
#include "data/records/ResourceData.h"
#include "engine/storage/Settings.h"
#include "foundation/save/SettingsSaveHandler.h"
#include "fuzz/Target.h"
#include "platform/services/JsonObject.h"
#include "shell/flow/CommonAction.h"
#include "shell/rewards/PurchaseHandler.h"

namespace Fuzz {
namespace {

using namespace Game;
using namespace Game::MainGame;
using Enum::ResourceType;

// Spreads an object over the settings, a setting for each member, and gives whether the input was
// one. With {"level": 3}, SetInt("level", 3) is called. A text that is no object is stored
// unparsed under each of the three names, so that each record has to cope with it.
bool Store(const std::string& input) {
  const auto object = Platform::ParseJsonObject(input);
  if (!object) {
    for (const char* key : {"ProgressData", "ResourceData", "FTUEData"}) Settings::SetString(key, input);
    return false;
  }
  for (const auto& [key, value] : object->items()) {
    // 5 goes in as a number, but 5.0 is a float to the parser and goes in as text.
    if (value.is_number_integer()) {
      Settings::SetInt(key, value);
    } else {
      Settings::SetString(key, Platform::PlainText(value));
    }
  }
  return true;
}

// SaveAll comes last, since IsStored compares the stored records with what these calls have made
// of the live ones.
void UseRecords() {
  PlayerSave::Get<FTUEData>().hintBoosterTut = true;
  PlayerSave::Get<ProgressData>().LoginGame();
  PlayerSave::Get<ProgressData>().CheckPlayCount();
  CommonAction::IncreaseLevelId();
  PurchaseHandler::Purchase(ResourceType::CoinToken, 200, SpentResourceKey::BUY_BOOSTER_HINT);
  PlayerSave::Get<ResourceData>().Add(ResourceType::HintToken, 3);
  PlayerSave::SaveAll();
}

// Loads the record a second time, past the live one, and compares a single field. A record that
// could not be loaded counts as not stored.
template <class Record, class Field>
bool IsStored(Field Record::* field) {
  const auto stored = DUZ::SaveLoadData::SettingsSaveHandler().LoadFile<Record>(TypeName<Record>());
  return stored && (*stored).*field == PlayerSave::Get<Record>().*field;
}

// StartEngine ends the run before, so the input can be stored only after it. A text that is no
// object goes through the same check, and is still reported as refused.
bool LoadAndSave(Stage& stage, const std::string& input) {
  stage.StartEngine(/*onFolder=*/false);
  const bool isObject = Store(input);
  UseRecords();
  Require(IsStored(&ProgressData::level) && IsStored(&ResourceData::resources) &&
              IsStored(&FTUEData::hintBoosterTut),
          "what was saved can be read again");
  return isObject;
}

// The bare engine runs only to write the settings into the folder. Launch then ends it and starts
// the game on that folder.
void PlayOn(Stage& stage, const std::string& input) {
  stage.StartEngine(/*onFolder=*/true);
  Store(input);
  stage.Launch();
  stage.PlaySavedLevel();
}

}  // namespace

const Target RECORD{"record", LoadAndSave, PlayOn};

}  // namespace Fuzz
