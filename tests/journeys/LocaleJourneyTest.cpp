#include <nlohmann/json.hpp>

#include <functional>
#include <map>

#include "ads_analytics/advertisement/AdBreakPanel.h"
#include "ads_analytics/advertisement/AdManager.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/PerRun.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "journeys/Journey.h"
#include "platform/desktop/mediation/TestAd.h"
#include "platform/localization/Localization.h"
#include "services/transition/DownloadProgressPanel.h"
#include "services/transition/WaitingPanel.h"
#include "shell/boosters/PurchaseBoosterPanel.h"
#include "shell/boosters/UnlockBoosterPanel.h"
#include "shell/panels/Key.h"
#include "shell/panels/PanelManager.h"
#include "shell/rewards/RewardHandler.h"
#include "shell/rewards/RewardPanel.h"
#include "shell/tutorials/NewObjectIntroPanel.h"

namespace {

using namespace Game::MainGame;
using Game::Enum::BoosterType;
using Game::Modules::Advertisement::AdConfig;
using Game::Modules::Advertisement::AdManager;
using Game::Modules::Transition::DownloadProgressPanel;
using Game::Modules::Transition::WaitingPanel;

constexpr const char* FONT = "Quicksand:light";

// Not std::isalpha, which the C locale of the moment may stretch to half of a letter of UTF-8.
bool IsPlainLetter(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

// Each letter of the plain alphabet becomes one with an accent, so that a plain letter on the screen can only
// be English. The places of the arguments and the tags of the inline sprites stay as they are.
std::string Accented(std::string_view english) {
  std::string accented;
  char closing = 0;
  for (const char letter : english) {
    if (!closing && (letter == '{' || letter == '<')) closing = letter == '{' ? '}' : '>';
    if (closing || !IsPlainLetter(letter)) {
      accented += letter;
      if (letter == closing) closing = 0;
      continue;
    }
    // À to Ú, and à to ú, in the second half of Latin-1, passing over × and ÷.
    const bool isCapital = letter <= 'Z';
    const int index = letter - (isCapital ? 'A' : 'a');
    const int offset = (isCapital ? 0 : 0x20) + index + (index >= 0x17 ? 1 : 0);
    accented += {'\xc3', static_cast<char>(0x80 + offset)};
  }
  return accented;
}

bool HasPlainLetter(std::string_view text) {
  bool inTag = false;
  for (const char letter : text) {
    inTag = letter == '<' || (inTag && letter != '>');
    if (!inTag && IsPlainLetter(letter)) return true;
  }
  return false;
}

std::string PathOf(const Object& object) {
  return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

// The addresses of the templates whose root is a panel. They are built where nothing of them wakes.
std::vector<std::string> PanelAddresses() {
  std::vector<std::string> panels;
  Object& scratch = Object::Create("Scratch");
  scratch.SetActive(false);
  for (const std::string& address : Catalogue::Addresses<Template>()) {
    if (Catalogue::Instantiate(address, scratch).Find<Panel>()) panels.push_back(address);
  }
  scratch.Destroy();
  return panels;
}

// Plays in a language that has every key of the English tables, and a font of its own.
class LocaleJourney : public Journey {
 protected:
  LocaleJourney() {
    // As if the device had chosen it, before anything is shown.
    _options.prepare = [this] {
      WriteLocales();
      ProvidePerRun<Platform::Localization>(std::make_unique<Platform::Localization>(_strings.Path()))
          .SelectLocale(1);
    };
  }

  void WriteLocales() const {
    nlohmann::json english;
    nlohmann::json other;
    const Platform::Localization shipped;
    for (const auto& [key, text] : shipped.Locales().front().texts) {
      english[key] = text;
      other[key] = Accented(text);
    }
    other["locale.name"] = "Accented";
    other["locale.font"] = FONT;
    _strings.Write("en/all.json", english.dump());
    _strings.Write("zz/all.json", other.dump());
  }

  // Every text of the game, whether it is shown or waits to be, and the font of each that is shown.
  void ExpectTranslated(const std::string& when) {
    const Font font(FONT);
    for (const Object* top : {&PerRun<World>().Root(), &PerRun<World>().Kept()}) {
      for (const Text* text : top->FindAllInChildren<Text>(Object::Search::All)) {
        const Object& object = text->GetObject();
        // An advertiser's, in the advertiser's own words.
        if (object.FindInParents<Platform::TestAd>()) continue;
        EXPECT_FALSE(HasPlainLetter(text->GetText()))
            << when << ", " << PathOf(object) << ": " << text->GetText();
        if (object.IsActiveInScene())
          EXPECT_TRUE(text->Style().font == font) << when << ", " << PathOf(object);
      }
    }
  }

  TempDir _strings;
};

TEST_F(LocaleJourney, NoScreenShowsEnglishAndEveryTextWearsTheLanguagesFont) {
  // Level 3 has no name of its own, which would be English. The language was chosen on an earlier run, so
  // that the start-up keeps it.
  LaunchWith({.level = 3,
              .settings = {{"Language", 1}},
              .config = {{"show_level_name", "true"}, {"lv_start_show_level_name", "1"}}});
  ExpectTranslated("at home");
  _game->Press("HomePanel", "Play");
  AwaitPanel("LevelNamePanel");
  ExpectTranslated("as the level is named");
  _game->Until("GamePanel");
  _game->Wait(1s);
  ExpectTranslated("in play");
  _game->Press("GamePanel", "HintButton");
  AwaitPanel("QuickMessagePanel");
  ExpectTranslated("on a locked booster");
  AwaitGone("QuickMessagePanel");

  // What a panel shows that depends on what it is given.
  const std::map<std::string, std::function<void(Object&)>> fillers = {
      {"NewObjectIntroPanel",
       [](Object& root) {
         root.Get<NewObjectIntroPanel>().Setup(
             Catalogue::Require<ObjectIntroDataSO>("ObjectIntroDataSO")->list.at(1));
       }},
      {"PurchaseBoosterPanel",
       [](Object& root) { root.Get<PurchaseBoosterPanel>().Setup(BoosterType::Ruler); }},
      {"UnlockBoosterPanel", [](Object& root) { root.Get<UnlockBoosterPanel>().SetUp(BoosterType::Hint); }},
      {Key::REWARD_PANEL, [](Object& root) {
         root.Get<RewardPanel>().SetUp(RewardHandler::GetRewards("CoinToken,200;HintToken,2").value());
       }}};
  for (const std::string& address : PanelAddresses()) {
    // A second home screen would end the level, and the first has been seen.
    if (_game->IsShown(address) || address == "HomePanel") continue;
    const Task<Handle<Panel>> creation = PanelManager::CreateAsync<Panel>(address);
    _game->Until([&] { return creation.IsDone(); }, address);
    const Handle<Panel> panel = creation.Result();
    if (const auto filler = fillers.find(address); filler != fillers.end())
      filler->second(panel->GetObject());
    panel->Show();
    _game->Wait(1s);
    ExpectTranslated(address);
    panel->Close();
    _game->Wait(1s);
  }

  // The overlays, which are no panels, as the game brings them up.
  const std::pair<const char*, std::function<void()>> overlays[] = {
      {"AdBreakCanvas",
       [] {
         AdBreakPanel::Create(
             Catalogue::Require<AdConfig>(AdManager::ADCONFIG_RESOURCE_PATH)->adBreakRewardDescription)
             .Forget();
       }},
      {"WaitingCanvas", [] { WaitingPanel::ShowAsync(0.85f, 500ms).Forget(); }},
      {"DownloadProgressCanvas", [] { DownloadProgressPanel::Create([](auto& panel) { panel.Active(); }); }}};
  for (const auto& [overlay, open] : overlays) {
    open();
    _game->Wait(1200ms);
    ExpectTranslated(overlay);
  }
}

}  // namespace
