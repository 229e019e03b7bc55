/*
 * Builds the pop-up that introduces something new. The title and the button are fixed, while the
 * name, the picture and the text start empty and are handed to the panel.
 */
#include "content/boosters/BoosterContent.h"
#include "content/theme/Theme.h"
#include "shell/tutorials/NewObjectIntroPanel.h"

namespace Game::MainGame {

void BuildNewObjectIntroPanel(Object& root) {
  auto& panel = theme::AddPanel<NewObjectIntroPanel>(root);
  const auto card = theme::PopUp(root, "introduction.title", theme::BLUE);
  panel._nameText = theme::Readout(card, theme::Plain(72, theme::INK));
  // The size is set here because the empty sprite has none to offer.
  panel._preview = theme::Picture(card, Sprite()).Named("Preview").Size(theme::CONTENT_WIDTH, 481);
  panel._text = theme::Readout(card, theme::BODY).Size(theme::CONTENT_WIDTH, 210);
  theme::TextButton(card, {"Close", panel, &NewObjectIntroPanel::Close}, "introduction.close");
}

}  // namespace Game::MainGame
