#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/sdl/System.h"
#include "support/ScopedVariable.h"
#include "support/TempDir.h"

namespace {

TEST(SystemTest, TheDataFolderIsUnderTheDataHomeOnlyWhenThatIsAPlaceOfItsOwn) {
  const TempDir home;
  const ScopedVariable homeVariable("HOME", home.Path());
  for (const std::string dataHome : {"", "relative/data"}) {
    const ScopedVariable dataHomeVariable("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(System::DataFolder("game"), home.Path() + "/.local/share/game/") << '"' << dataHome << '"';
  }
  EXPECT_TRUE(std::filesystem::is_directory(home.Path() + "/.local/share/game"));
  EXPECT_FALSE(std::filesystem::exists("relative/data"));

  const ScopedVariable dataHomeVariable("XDG_DATA_HOME", home.Path() + "/data");
  EXPECT_EQ(System::DataFolder("game"), home.Path() + "/data/game/");
  EXPECT_TRUE(std::filesystem::is_directory(home.Path() + "/data/game"));
}

}  // namespace
