/*
 * Builds the gift panel: a card with the booster's icon, its amount, name and description, and a
 * button to claim it. The icon and both texts are handed to the panel through its fields.
 */
#include <fmt/core.h>

#include "content/boosters/BoosterContent.h"
#include "content/boosters/SharedParts.h"
#include "content/theme/Theme.h"
#include "engine/assets/Catalogue.h"
#include "shell/boosters/UnlockBoosterPanel.h"

namespace Game::MainGame {

void BuildUnlockBoosterPanel(Object& root) {
  auto& panel = theme::AddPanel<UnlockBoosterPanel>(root);
  panel._boosterData = Catalogue::Require<BoosterDataSO>(BoosterDataSO::PATH);
  panel._canvasGroup = root.GetOrAdd<CanvasGroup>();

  const auto card = theme::PopUp(root, "booster_gift.title", theme::ORANGE);
  const auto showcase = theme::Showcase(card);
  panel._preview = showcase.Part<Image>("Icon");
  // The number comes from the panel's own constant, so a changed gift changes the text too; 3
  // would read ×3.
  const std::string amount = fmt::format("×{}", UnlockBoosterPanel::AMOUNT_GIFT);
  theme::Readout(showcase, theme::Outlined(110), amount).Size(220, 140).At(theme::CENTER, {190, -110});
  panel._boosterName = theme::Readout(card, theme::FIGURE);
  panel._boosterDescription = AddDescription(card);
  theme::TextButton(card, {"Claim", panel, &UnlockBoosterPanel::Claim}, "booster_gift.claim");
}

}  // namespace Game::MainGame
