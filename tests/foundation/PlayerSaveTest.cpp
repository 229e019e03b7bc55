/*
 * Checks how records are written to the settings as JSON, read back after a relaunch, and replaced
 * when their text cannot be read. Get keeps a record in memory, so a test that changes the stored
 * text calls Relaunch before the new text counts. Described members decide what is written and in
 * which order, and polymorphic texts also name their types.
 */
#include "engine/storage/Settings.h"
#include "foundation/json/Json.h"
#include "foundation/save/PlayerSave.h"
#include "foundation/save/SettingsSaveHandler.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

enum class Gem { Ruby, Jade };
BOOST_DESCRIBE_ENUM(Gem, Ruby, Jade)

struct Purse : DUZ::SaveLoadData::SaveData {
  // Init runs for a new record but not for a loaded one, so level tells them apart: 1 after Init,
  // 0 from the constructor.
  void Init() override { level = 1; }

  int level = 0;
  std::map<Gem, int> gems;
  bool greeted = false;
};
BOOST_DESCRIBE_STRUCT(Purse, (), (level, gems, greeted))

struct Shape {
  virtual ~Shape() = default;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(Shape, (), (name))

struct Disc : Shape {
  float radius = 0;
};
// Naming Shape as a base puts its members into the text, ahead of radius.
BOOST_DESCRIBE_STRUCT(Disc, (Shape), (radius))

struct Sketch : DUZ::SaveLoadData::SaveData {
  void Init() override {}

  std::vector<std::shared_ptr<Shape>> shapes;
  std::optional<Gem> gem;
};
BOOST_DESCRIBE_STRUCT(Sketch, (), (shapes, gem))

using PlayerSaveTest = EngineTest;

TEST_F(PlayerSaveTest, ARecordIsStoredWhenItIsMadeAndWhenItIsSaved) {
  // Saving a record that nobody has fetched must not create it.
  PlayerSave::Save<Purse>();
  EXPECT_FALSE(Settings::HasKey("Purse"));
  PlayerSave::Get<Purse>().gems[Gem::Jade] = 3;
  // The text was stored when Get made the record, before the jade was added, so the change needs a
  // Save.
  EXPECT_EQ(Settings::GetString("Purse"), R"({"level":1,"gems":{},"greeted":false})");
  PlayerSave::Save<Purse>();
  EXPECT_EQ(Settings::GetString("Purse"), R"({"level":1,"gems":{"Jade":3},"greeted":false})");

  PlayerSave::Get<Purse>().level = 7;
  PlayerSave::SaveAll();
  Relaunch();
  EXPECT_EQ(PlayerSave::Get<Purse>().level, 7);
  EXPECT_EQ(PlayerSave::Get<Purse>().gems.at(Gem::Jade), 3);

  const Purse& cleared = PlayerSave::Get<Purse>();
  PlayerSave::Clear<Purse>();
  EXPECT_FALSE(Settings::HasKey("Purse"));
  EXPECT_EQ(PlayerSave::Get<Purse>().level, 1);
  EXPECT_EQ(cleared.level, 7) << "A cleared record stays whole for whoever still holds it.";
}

TEST_F(PlayerSaveTest, MissingMembersKeepTheConstructorsValuesAndAStoredNullIsNoRecord) {
  Settings::SetString("Purse", R"({"greeted":true,"unknown":[1]})");
  EXPECT_TRUE(PlayerSave::Get<Purse>().greeted);
  EXPECT_EQ(PlayerSave::Get<Purse>().level, 0);

  Settings::SetString("Purse", "null");
  Relaunch();
  EXPECT_EQ(PlayerSave::Get<Purse>().level, 1);
  EXPECT_FALSE(Settings::HasKey("Purse.unreadable"));
}

TEST_F(PlayerSaveTest, EveryUnreadableRecordIsSetAsideAndTheOthersAreUntouched) {
  Settings::SetString("Sketch", R"({"gem":"Jade"})");
  int count = 0;
  // Besides broken JSON and wrong shapes, these hold values that do not fit: 4294967296 is 2^32
  // and too large for an int, 1.5 is no whole number, and neither Opal nor 9 names a Gem.
  for (const char* text :
       {R"({"level":4)", "", "[]", R"({"level":"four"})", R"({"level":4294967296})", R"({"level":1.5})",
        R"({"level":4,"gems":{"Opal":1}})", R"({"level":4,"gems":{"9":1}})", R"({"greeted":3})"}) {
    SCOPED_TRACE(text);
    Settings::SetString("Purse", text);
    Relaunch();
    EXPECT_EQ(PlayerSave::Get<Purse>().level, 1);
    // The first text set aside has no number and the second ends in .2, so earlier ones are not
    // overwritten.
    const std::string aside = "Purse.unreadable" + (++count > 1 ? "." + std::to_string(count) : "");
    EXPECT_EQ(Settings::GetString(aside, "lost"), text);
    // With its quotes, the first name is not also found inside the longer ones.
    EXPECT_EQ(Logged('"' + aside + '"'), 1);
    EXPECT_EQ(PlayerSave::Get<Sketch>().gem, Gem::Jade);
  }
}

TEST_F(PlayerSaveTest, PolymorphicTextsMakeOnlyRegisteredTypesThatFit) {
  RegisterJsonType<Shape, Disc>();
  RegisterJsonType<DUZ::SaveLoadData::SaveData, Purse>();
  DUZ::SaveLoadData::SettingsSaveHandler handler;
  const auto disc = std::make_shared<Disc>();
  disc->radius = 2;
  Sketch sketch;
  sketch.shapes = {std::make_shared<Shape>(), disc};
  handler.SavePolymorphic(sketch, "key");
  EXPECT_EQ(Settings::GetString("key"), R"({"$type":"Sketch","shapes":[{"$type":"Shape","name":""},)"
                                        R"({"$type":"Disc","name":"","radius":2.0}],"gem":null})");
  const auto load = [&] { return handler.LoadPolyMorphic(RecordType::Of<Sketch>(), "key"); };
  // The cast to a reference throws if the element came back as a plain Shape.
  EXPECT_EQ(dynamic_cast<Disc&>(*std::static_pointer_cast<Sketch>(load())->shapes.at(1)).radius, 2);

  // Purse is registered, but not as a Shape. Bomb is not registered at all, and a Disc is no
  // Sketch.
  for (const char* text :
       {R"({"shapes":[{"$type":"Purse"}]})", R"({"shapes":[{"$type":"Bomb"}]})", R"({"$type":"Disc"})"}) {
    Settings::SetString("key", text);
    EXPECT_THROW(load(), JsonError) << text;
  }
}

}  // namespace
}  // namespace Game
