#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/sdl/System.h"
#include "support/TempDir.h"

namespace {

// Sets a variable of the environment for as long as it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value.c_str(), 1);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() {
    if (_old) {
      setenv(_name, _old->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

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
