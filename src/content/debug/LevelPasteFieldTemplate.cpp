/*
 * Builds the debug row in which a level's JSON is pasted and played.
 */
#include "content/debug/DebugTemplates.h"
#include "content/theme/Theme.h"
#include "shell/debug/LevelPasteField.h"

namespace Game::MainGame {

void BuildLevelPasteField(Object& root) {
  auto& field = root.Add<LevelPasteField>();
  // The right inset clears the button: 130 wide and centred 105 from the edge, it takes up 40 to
  // 170.
  field.input =
      theme::InputField(root, "debug.paste").Stretch({.left = 40, .top = 8, .right = 190, .bottom = 8});
  theme::IconButton(root, {"PlayLevelJson", field, &LevelPasteField::PlayLevelJson}, "play", theme::GREEN)
      .At(theme::RIGHT, {-105, 0})
      .Size(130)
      .Part<Image>("Icon")
      .Size(68);
}

}  // namespace Game::MainGame
