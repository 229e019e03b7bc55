#include "content/kit/KitContent.h"
#include "content/theme/Theme.h"
#include "foundation/startup/LoadingScreen.h"
#include "foundation/startup/ServiceManager.h"
#include "platform/device/Application.h"

namespace Game::MainGame {
namespace {

void BuildKitLoadingScreen(Object& root) {
  BuildKitTransitioner(root);
  // Up from the scene's first frame, before the screen has started.
  root.Get<CanvasGroup>().SetAlpha(1);
  auto& screen = root.Add<DUZ::Initialize::LoadingScreen>();

  theme::Picture(root, Sprite("icon")).Size(460).At(theme::CENTER, {0, 300});
  theme::Readout(root, theme::TITLE, Platform::Application::ProductName()).At(theme::CENTER, {0, -60});
  screen._fill = theme::ProgressBar(root).At(theme::BOTTOM, {0, 420}).Part<Image>("Fill");
  screen._percent = theme::Readout(root, theme::COUNTER, "0%").Named("Percent").At(theme::BOTTOM, {0, 330});
  screen._fill->SetFillAmount(0);
}

}  // namespace

void BuildLoadingScene(Object& root) {
  // First, so that it has become the instance by the time the screen asks for it.
  root.AddChild("ServiceManager").Add<DUZ::Services::ServiceManager>();
  root.AddChild("LoadingScreen", BuildKitLoadingScreen);
}

}  // namespace Game::MainGame
