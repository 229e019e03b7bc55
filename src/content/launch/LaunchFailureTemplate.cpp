#include "content/launch/LaunchContent.h"
#include "content/theme/Surfaces.h"
#include "engine/ui/Canvas.h"
#include "platform/device/CanvasLayer.h"

namespace Game::MainGame {

void BuildLaunchFailure(Object& root) {
  root.Add<Canvas>(Platform::CanvasLayer::LaunchFailure);
  theme::Backdrop(root);
  const auto card = theme::Card(root);
  // The texts set here stay only when it is the string table that is broken.
  theme::Ribbon(card, "launch.failure.title", theme::RED)->SetText("Error");
  theme::Picture(card, "heart_broken");
  theme::Label(card, "launch.failure.body", theme::BODY)
      .Size(theme::CONTENT_WIDTH, 220)
      ->SetText("Quillmore could not start.");
}

}  // namespace Game::MainGame
