/*
 * Builds a backdrop on the transition layer whose canvas group is handed to the transitioner. It
 * starts see-through and lets touches pass; the kit's loading screen builds on the same root and
 * then raises the alpha to 1, so the group has to be added here.
 */
#include "content/kit/KitContent.h"
#include "content/theme/Theme.h"
#include "foundation/transition/SimpleTransitioner.h"
#include "platform/device/CanvasLayer.h"

namespace Game::MainGame {

void BuildKitTransitioner(Object& root) {
  root.Add<Canvas>(Platform::CanvasLayer::Transition);
  auto& group = root.Add<CanvasGroup>();
  group.SetAlpha(0);
  group.SetBlocksRaycasts(false);
  group.SetInteractable(false);
  root.Add<DUZ::Transitioner::SimpleTransitioner>()._canvasGroup = group;
  theme::Backdrop(root);
}

}  // namespace Game::MainGame
