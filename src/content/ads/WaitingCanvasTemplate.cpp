#include "content/ads/AdTemplates.h"
#include "content/theme/Theme.h"
#include "engine/tween/Motion.h"
#include "services/transition/WaitingPanel.h"

using Game::Modules::Transition::WaitingPanel;

namespace {

// On real time: it shows that the game is alive, also while game time stands still.
void Spin(Object& spinner) {
  Motion::Value(0.0f, -360.0f, 1s, Ease::Linear,
                [&spinner](float degrees) { spinner.SetLocalRotation(degrees); })
      .Repeat(Motion::FOREVER)
      .Play(spinner.WhileAlive(), {.clock = Clock::Real});
}

}  // namespace

void BuildWaitingCanvas(Object& root) {
  root.Add<Canvas>(WAIT_OVERLAY_ORDER);
  auto& panel = root.Add<WaitingPanel>();
  panel.backGroundImg = theme::Scrim(root);
  Spin(theme::Picture(root, "spinner").Size(200).At(theme::CENTER, {0, 100}));
  theme::Label(root, "waiting.title", theme::Plain(60, theme::MIST)).At(theme::CENTER, {0, -100});
  auto close = theme::TextButton(root, "Hide", "waiting.close", theme::PURPLE)
                   .Size(440, 150)
                   .At(theme::CENTER, {0, -340});
  close->onClick.Subscribe(panel.WhileAlive(), &WaitingPanel::Hide);
  panel.closeBtn = close;
}
