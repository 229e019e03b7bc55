/*
 * Checks how levels that arrive from outside are kept and looked up. RemoteLevelLoader takes a
 * delivery of named, compressed texts and answers by level numbers, PackData works out where its
 * parts begin, and RoomData finds a room by its identifier. What is not found comes back as an
 * empty or invalid value, while a repeated room or a pack without a part size throws.
 */
#include "data/remote_levels/PackData.h"
#include "data/remote_levels/RemoteLevelLoader.h"
#include "foundation/json/Json.h"
#include "foundation/toolkit/Compressor.h"
#include "support/EngineTest.h"

namespace Game::RemoteLevel {
namespace {

using RemoteLevelsTest = EngineTest;

TEST_F(RemoteLevelsTest, OnlyTheLatestDeliveryOfTheBasePackIsAnswered) {
  auto& loader = RemoteLevelLoader::Instance();
  // A room that is added before the first UpdateConfig is not kept.
  loader.AddRoom("Base", 12, 0, "too early");
  EXPECT_EQ(loader.GetLevelRemoteJson(12, 0), "");

  const std::string packed = Modules::Compression::Compressor::Compress("level");
  // Both rooms are delivered, but GetLevelRemoteJson answers for "Base" and not for "Other".
  loader.UpdateConfig({{"RemoteLevel_Base_12_0", packed}, {"RemoteLevel_Other_12_1", "other"}});
  EXPECT_EQ(loader.GetLevelRemoteJson(12, 0), packed);
  EXPECT_EQ(loader.GetRoom("Base", 12, 0).GetDataDecompressed(), "level");
  EXPECT_EQ(loader.GetLevelRemoteJson(12, 1), "");
  EXPECT_THROW(loader.AddRoom("Base", 12, 0, "again"), std::invalid_argument);

  // A delivery replaces the one before it, so an empty one leaves no levels.
  loader.UpdateConfig({});
  EXPECT_EQ(loader.GetLevelRemoteJson(12, 0), "");
}

TEST_F(RemoteLevelsTest, APackKnowsWhereItsPartsBegin) {
  PackData pack;
  for (int level = 1; level <= 10; ++level)
    pack.levels.push_back({.level = level, .maps = {{.time = level}}});
  EXPECT_THROW(pack.Init(), std::runtime_error);
  pack.totalLevelOfPart = 4;
  // Init is not called again: the pack read back from JSON answers as it is.
  pack = FromJson<PackData>(ToJson(pack));
  // Ten levels in parts of four begin at 1, 5 and 9. The answer pairs the next part's index,
  // counted from 0, with its first level: level 5 gives (2, 9). Level 9 is in the last part and
  // gives (0, 0), as does level 1.
  EXPECT_EQ(pack.GetStartLevelOfNextPart(1), std::pair(0, 0));
  EXPECT_EQ(pack.GetStartLevelOfNextPart(2), std::pair(1, 5));
  EXPECT_EQ(pack.GetStartLevelOfNextPart(5), std::pair(2, 9));
  EXPECT_EQ(pack.GetStartLevelOfNextPart(9), std::pair(0, 0));
  EXPECT_EQ(pack.GetLevel(7).GetMap(0).time, 7);
  EXPECT_EQ(pack.GetLevel(7).GetMap(1).time, 0);
  EXPECT_FALSE(pack.GetLevel(11).IsValid());
}

TEST_F(RemoteLevelsTest, TheFirstRoomOfAnIdentifierWins) {
  auto data = FromJson<RoomData>(Json::parse(R"({"rooms":[{"id":"a","data":"1"},{"id":"a"},{"data":"2"}]})"));
  EXPECT_EQ(data.GetRoom("a").data, "1");
  // The room without an identifier is not found under an empty one, so its "2" is not returned.
  EXPECT_EQ(data.GetRoom("").data, "");
}

}  // namespace
}  // namespace Game::RemoteLevel
