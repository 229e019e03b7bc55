// The input is a reward string.

#include <stdexcept>

#include "data/records/ResourceData.h"
#include "fuzz/Target.h"
#include "shell/panels/Key.h"
#include "shell/panels/OpenPanel.h"
#include "shell/rewards/RewardHandler.h"
#include "shell/rewards/RewardPanel.h"

namespace Fuzz {
namespace {

using namespace Game;
using namespace Game::MainGame;

// Only invalid_argument means a refused text. Any other exception passes through and counts as a
// fault.
std::optional<RewardList> Parse(const std::string& text) try {
  return RewardHandler::GetRewards(text);
} catch (const std::invalid_argument&) {
  return std::nullopt;
}

// The game is launched once and kept for later inputs, so the check goes over every resource held,
// not just those of this reward.
bool Grant(Stage& stage, const std::string& text) {
  if (!stage.IsRunning()) stage.Launch();
  const auto rewards = Parse(text);
  if (!rewards) return false;
  RewardHandler::GrantRewards("source", "group", RewardHandler::Heap(rewards));
  for (const auto& [type, count] : PlayerSave::Get<ResourceData>().resources) {
    Require(count >= 0, "no count is negative");
  }
  return true;
}

// Grant comes first, as it launches the game that the panel needs. It has also shown that the text
// parses, so the second Parse has a value to dereference.
void Celebrate(Stage& stage, const std::string& text) {
  if (!Grant(stage, text)) return;
  OpenPanel<RewardPanel>(Key::REWARD_PANEL, &RewardPanel::SetUp, *Parse(text));
  stage.Game().Until("RewardPanel");
  stage.Game().Wait(2s);
}

}  // namespace

const Target REWARD{"reward", Grant, Celebrate};

}  // namespace Fuzz
