/*
 * Checks which folder System::DataFolder returns for a game, that the folder then exists, and that
 * its mode gives the owner everything and others nothing. HOME and XDG_DATA_HOME point into a
 * temporary folder meanwhile.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/sdl/System.h"
#include "support/ScopedVariable.h"
#include "support/TempDir.h"

namespace {

TEST(SystemTest, TheDataFolderIsThePlayersAloneAndUnderTheDataHomeOnlyWhenThatIsAPlaceOfItsOwn) {
  const TempDir home;
  const ScopedVariable homeVariable("HOME", home.Path());
  // An empty or relative XDG_DATA_HOME counts as unset, so both rounds must fall back to HOME and
  // create nothing under the current folder.
  for (const std::string dataHome : {"", "relative/data"}) {
    const ScopedVariable dataHomeVariable("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(System::DataFolder("game"), home.Path() + "/.local/share/game/") << '"' << dataHome << '"';
  }
  EXPECT_TRUE(std::filesystem::is_directory(home.Path() + "/.local/share/game"));
  EXPECT_FALSE(std::filesystem::exists("relative/data"));

  const ScopedVariable dataHomeVariable("XDG_DATA_HOME", home.Path() + "/data");
  EXPECT_EQ(System::DataFolder("game"), home.Path() + "/data/game/");
  EXPECT_TRUE(std::filesystem::is_directory(home.Path() + "/data/game"));

  for (const std::string folder : {"/.local/share/game", "/data/game"}) {
    const auto permissions = std::filesystem::status(home.Path() + folder).permissions();
    EXPECT_EQ(permissions & std::filesystem::perms::all, std::filesystem::perms::owner_all) << folder;
  }
}

}  // namespace
