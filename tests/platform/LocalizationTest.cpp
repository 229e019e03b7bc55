/*
 * Writes small string tables into the data folder, one folder per locale code, and builds a
 * Localization over them. The tests check how the tables of a locale merge, how locales are
 * ordered and selected, what a missing text falls back on, and how a bad table or a bad argument
 * shows.
 */
#include <gmock/gmock.h>

#include "engine/core/PerRun.h"
#include "platform/localization/Localization.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, ASecondLocaleFallsBackOnEnglish) {
  _dataDir.Write("strings/en/home.json", R"({"play": "Play"})");
  _dataDir.Write("strings/en/pause.json", R"({"resume": "Resume"})");
  _dataDir.Write("strings/de/all.json",
                 R"({"locale.name": "German", "locale.font": "Serif", "play": "Spielen"})");
  Localization localization(_dataDir.PathOf("strings"));
  int changes = 0;
  localization.onLocaleChanged.Subscribe({}, [&] { ++changes; });
  EXPECT_EQ(localization.Text("play"), "Play");

  // English has index 0 and German index 1. Selecting the same locale again raises no event, and
  // an index past the end throws and leaves the selection alone, so one change is counted in all.
  localization.SelectLocale(1);
  localization.SelectLocale(1);
  EXPECT_THROW(localization.SelectLocale(2), std::out_of_range);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(localization.SelectedLocale().name, "German");
  EXPECT_EQ(Await(localization.LoadFont()), "Serif");
  EXPECT_EQ(Await(localization.LoadText("play")), "Spielen");
  // German has no "resume", so the English text from the second file answers; a key that no table
  // has comes back as itself.
  EXPECT_EQ(localization.Text("resume"), "Resume");
  EXPECT_EQ(localization.Text("unheard.of"), "unheard.of");
}

TEST_F(LocalizationTest, TheOtherLocalesFollowInTheOrderOfTheirCodesAndANamelessOneGoesByItsCode) {
  for (const char* code : {"pt", "nl", "de", "fr", "en"}) {
    _dataDir.Write(fmt::format("strings/{}/all.json", code), R"({"play": "?"})");
  }
  // A file that is not .json must be passed over, for read as a table it would make the
  // constructor throw.
  _dataDir.Write("strings/de/notes.txt", "Not a table.");
  Localization localization(_dataDir.PathOf("strings"));
  std::string names;
  for (const Locale& locale : localization.Locales()) names += locale.name + " ";
  EXPECT_EQ(names, "en de fr nl pt ");
}

TEST_F(LocalizationTest, ATextTakesItsArgumentsUnlessItsPlacesDoNotFitThem) {
  _dataDir.Write("strings/en/all.json", R"({"score": "{1} of {0}", "slip": "{2} left"})");
  ProvidePerRun<Localization>(std::make_unique<Localization>(_dataDir.PathOf("strings")));
  // Places are numbered from 0, so {1} takes "3" and {0} takes 5. With one argument there is no
  // place 2, and the text comes back unfilled with a line in the log instead of an exception.
  EXPECT_EQ(Localize("score", 5, "3"), "3 of 5");
  EXPECT_EQ(Localize("slip", 1), "{2} left");
  EXPECT_EQ(Logged("The text of slip does not fit"), 1);
}

TEST_F(LocalizationTest, ABrokenTableIsNamed) {
  _dataDir.Write("strings/en/a.json", R"({"play": "Play"})");
  // In turn: a text cut short, a list instead of an object, a value that is no string, and a key
  // that a.json already has.
  for (const char* table : {"{", "[1]", R"({"count": 3})", R"({"play": "Again"})"}) {
    _dataDir.Write("strings/en/b.json", table);
    EXPECT_THAT([&] { Localization(_dataDir.PathOf("strings")); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("b.json")))
        << table;
  }
}

TEST_F(LocalizationTest, TheShippedTablesLoad) {
  EXPECT_EQ(PerRun<Localization>().SelectedLocale().name, "English");
}

}  // namespace
}  // namespace Platform
