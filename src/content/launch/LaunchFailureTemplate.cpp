#include "content/launch/LaunchContent.h"
#include "content/theme/Surfaces.h"
#include "engine/ui/Canvas.h"

namespace Game::MainGame {

void BuildLaunchFailure(Object& root) {
  root.Add<Canvas>(LAUNCH_FAILURE_ORDER);
  theme::Backdrop(root);
  const auto card = theme::Card(root);
  theme::Ribbon(card, "launch.failure.title", theme::RED);
  theme::Picture(card, "heart_broken");
  theme::Label(card, "launch.failure.body", theme::BODY).Size(theme::CONTENT_WIDTH, 280);
}

}  // namespace Game::MainGame
