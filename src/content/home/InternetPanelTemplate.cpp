/*
 * Builds the card shown when there is no connection, with a button to check again and one to
 * close.
 */
#include "content/home/HomeTemplates.h"
#include "content/theme/Theme.h"
#include "shell/home/InternetPanel.h"

namespace Game::MainGame {

void BuildInternetPanel(Object& root) {
  auto& panel = theme::AddPanel<InternetPanel>(root);
  const auto card = theme::PopUp(root, "internet.title", theme::RED);
  theme::Showcase(card, theme::Art("no_wifi"));
  theme::Label(card, "internet.body", theme::BODY).Size(theme::CONTENT_WIDTH, 140);
  theme::TextButton(card, {"CheckForInternet", panel, &InternetPanel::CheckForInternet}, "internet.retry");
  // Goes into a list rather than a single field, so more close buttons can be added.
  panel._closeButtons.push_back(theme::CloseButton(card, {"Close", panel, &InternetPanel::Close}));
}

}  // namespace Game::MainGame
