/*
 * Builds a short message box in the middle of the screen.
 */
#include "content/home/HomeTemplates.h"
#include "content/theme/Theme.h"
#include "shell/home/QuickMessagePanel.h"

namespace Game::MainGame {

void BuildQuickMessagePanel(Object& root) {
  auto& panel = theme::AddPanel<QuickMessagePanel>(root, theme::Entrance::Fade);
  const auto rim = theme::Rounded(root, theme::MIST, 56).Size(920, 190).At(theme::CENTER, {0, 120});
  // The inset of 6 leaves the outer shape visible as a rim; rounding of 56 less 6 gives 50, so the
  // rim stays even at the corners.
  const auto plate = theme::Rounded(rim, theme::NIGHT, 50).Stretch(Padding::All(6));
  panel._text = theme::Readout(plate, theme::Wrapped(theme::Plain(54))).Stretch({40, 14, 40, 14});
}

}  // namespace Game::MainGame
