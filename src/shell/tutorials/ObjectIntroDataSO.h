#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace Game::MainGame {

// What the player is told about a new kind of piece. Its images are sprite names, its texts keys of the
// string table.
struct ObjectIntro {
  std::string name;
  int levelUnlock = 0;
  std::string preview;
  std::string fakePreview;
  std::string tutText;
};
BOOST_DESCRIBE_STRUCT(ObjectIntro, (), (name, levelUnlock, preview, fakePreview, tutText))

// The introductions, in the order in which the player meets them.
struct ObjectIntroDataSO {
  static constexpr const char* PATH = "ObjectIntroDataSO";

  std::vector<ObjectIntro> list;
};
BOOST_DESCRIBE_STRUCT(ObjectIntroDataSO, (), (list))

}  // namespace Game::MainGame
