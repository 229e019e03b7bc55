/*
 * Checks which language a launch picks, how a change spreads to texts and listeners, and which
 * font and preset each language gives. The fixture writes an English and a French string file to a
 * temporary folder and starts each run with a localization that reads them. By their order English
 * is language 0 and French is language 1.
 */
#include "engine/storage/Settings.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/localization/Localization.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/LocalizedFontHandler.h"
#include "services/localization/LocalizedStringFetcher.h"
#include "services/localization/LocalizedText.h"
#include "services/text/TextWidgets.h"
#include "support/EngineTest.h"

namespace Game::Support {
namespace {

class LocalizationTest : public EngineTest {
 protected:
  LocalizationTest() {
    _strings.Write("en/all.json", R"({"locale.name":"English","play":"Play"})");
    _strings.Write("fr/all.json",
                   R"({"locale.name":"French","locale.font":"Quicksand:light","play":"Jouer"})");
    Launch();
  }

  void Launch() {
    // The relaunch comes first, since the localization is provided for one run and has to be given
    // to the new one.
    Relaunch();
    ProvidePerRun<Platform::Localization>(std::make_unique<Platform::Localization>(_strings.Path()));
  }

  std::string PlayOn(const char* deviceLanguage) {
    Launch();
    // The device's language has to be set before Init, which is where the choice is made.
    Platform::GetHeadlessDevice().language = deviceLanguage;
    Await(LocalizationManager::Instance().Init());
    return Await(LocalizedStringFetcher::GetAsync("play"));
  }

  TempDir _strings;
};

TEST_F(LocalizationTest, TheStoredLanguageComesBeforeTheDevices) {
  // The name is matched with its case, so "french" finds nothing; the game stays in English and
  // stores no choice.
  EXPECT_EQ(PlayOn("french"), "Play");
  EXPECT_FALSE(Settings::HasKey("Language"));
  EXPECT_EQ(PlayOn("French"), "Jouer");
  // French was stored by the launch before and outweighs the English device.
  EXPECT_EQ(PlayOn("English"), "Jouer");
  // A stored language that the game no longer has is no choice, and the device's holds.
  Settings::SetInt("Language", 7);
  EXPECT_EQ(PlayOn("French"), "Jouer");
  EXPECT_EQ(Settings::GetInt("Language"), 1);
}

TEST_F(LocalizationTest, AChangeReachesTextsAtOnceAndIsAnnouncedAgainFiveFramesLater) {
  Object& label = Object::Create("Label");
  const auto& text = label.Add<Text>();
  label.Add<LocalizedText>("play");
  EXPECT_EQ(text.GetText(), "Play");

  auto& manager = LocalizationManager::Instance();
  int announcements = 0;
  const auto listening = manager.onLanguageChanged.Subscribe([&] { ++announcements; });
  EXPECT_THROW(manager.SetLanguage(2), std::out_of_range);
  manager.SetLanguage(1);
  EXPECT_EQ(text.GetText(), "Jouer");
  // The first announcement came within SetLanguage; four frames are one short of the second.
  RunFrames(4);
  EXPECT_EQ(announcements, 1);
  RunFrames();
  EXPECT_EQ(announcements, 2);
}

TEST_F(LocalizationTest, EachLanguageGetsItsFontWithTheTextsPreset) {
  Object& label = Object::Create("Label", [](Object& root) {
    root.Add<Text>();
    root.Add<Modules::Text::MeshUIText>().SetMaterial({"Title Outline"});
    // "Title Outline" goes with the default preset "Title", the second in the list, so English
    // gives its own second preset, 0.25. French has a single preset and the text gets that one,
    // 0.5.
    root.Add<LocalizedFontHandler>()._fontMaterialPresetData = std::make_shared<FontMaterialPresetDataSO>(
        FontMaterialPresetDataSO{.defaultPresets = {{"Body"}, {"Title"}},
                                 .presets = {{{{"Body"}, {"Title", 0.25f}}}, {{{"Only", 0.5f}}}}});
  });
  const auto& text = label.Get<Text>();
  RunFrames(2);
  EXPECT_EQ(text.Style().outline, 0.25f);
  LocalizationManager::Instance().SetLanguage(1);
  RunFrames(2);
  EXPECT_EQ(text.Style().font, Font("Quicksand:light"));
  EXPECT_EQ(text.Style().outline, 0.5f);
  LocalizationManager::Instance().SetLanguage(0);
  // Switched off before a frame has run, the label keeps the French outline instead of going back
  // to 0.25.
  label.SetActive(false);
  RunFrames(2);
  EXPECT_EQ(text.Style().outline, 0.5f);
}

}  // namespace
}  // namespace Game::Support
