#include "content/game/GameTemplates.h"
#include "content/theme/Theme.h"
#include "engine/ui/RectMask.h"
#include "shell/flow/LevelNamePanel.h"

namespace Game::MainGame {

using namespace theme;

void BuildLevelNamePanel(Object& root) {
  constexpr float HEIGHT = 200;
  auto& panel = AddPanel<LevelNamePanel>(root, Entrance::Fade);

  // The ribbon leaves through the bottom of this slot, so it never crosses the board.
  const auto slot = Box(SafeBox(root), "Slot").Across(TOP, -300, HEIGHT);
  slot.Add<RectMask>();
  const auto ribbon = Picture(slot, "button_large").Named("Holder").Size(920, HEIGHT);
  panel._holder = ribbon;
  panel._text =
      Readout(ribbon, Outlined(88, Color::WHITE, Color::Rgb(PURPLE.outline))).Stretch({56, 0, 56, 20});
}

}  // namespace Game::MainGame
