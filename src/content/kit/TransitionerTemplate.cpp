#include "content/kit/KitContent.h"
#include "content/theme/Theme.h"
#include "foundation/transition/SimpleTransitioner.h"

namespace {

constexpr int ABOVE_ALL_SCREENS = 1000;

}  // namespace

void BuildKitTransitioner(Object& root) {
  root.Add<Canvas>(ABOVE_ALL_SCREENS);
  auto& group = root.Add<CanvasGroup>();
  group.SetAlpha(0);
  group.SetBlocksRaycasts(false);
  group.SetInteractable(false);
  root.Add<DUZ::Transitioner::SimpleTransitioner>()._canvasGroup = group;
  theme::Backdrop(root);
}
