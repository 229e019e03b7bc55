/*
 * Gives one text of 4 << 20 opening brackets to four separate parsers and expects each to throw.
 * The peak memory of the process is compared before and after, which shows that they refuse while
 * reading.
 */
#include <functional>
#include <string>
#include <utility>

#include "ads_analytics/advertisement/AdConfig.h"
#include "data/config/MultiConfigManager.h"
#include "gameplay/level/LevelDataIO.h"
#include "services/vibration/VibrationConfig.h"
#include "support/EngineTest.h"
#include "support/PeakMemory.h"

namespace Game {
namespace {

class RemoteTexts : public EngineTest {};

// Built, a few megabytes of brackets would take hundreds.
TEST_F(RemoteTexts, EachReaderRefusesATextNestedTooDeeplyBeforeBuildingIt) {
  const std::string hostile(4 << 20, '[');
  const std::pair<const char*, std::function<void()>> readers[] = {
      {"advertisement rules", [&] { Modules::Advertisement::AdConfig::Parse(hostile); }},
      {"vibration presets", [&] { Modules::Vibration::VibrationConfig::FromJson(hostile); }},
      {"configuration list", [&] { MultiConfigManager::Instance().ApplyConfig(hostile); }},
      {"level", [&] { MainGame::Gameplay::LevelDataIO::Deserialize(hostile); }},
  };
  // Taken after the text is allocated, so its own four megabytes do not count. The limit of 64 <<
  // 10 kilobytes is 64 megabytes for the four readers together.
  const long before = PeakKilobytes();
  for (const auto& [name, read] : readers) EXPECT_THROW(read(), std::exception) << name;
  EXPECT_LT(PeakKilobytes() - before, 64 << 10);
}

}  // namespace
}  // namespace Game
