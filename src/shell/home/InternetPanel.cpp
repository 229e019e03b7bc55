/*
 * Moves itself to the end of its siblings whenever a panel is shown and, if asked to, looks for a
 * connection every 1.5 seconds and closes once there is one.
 */
#include "shell/home/InternetPanel.h"

#include "engine/core/Timers.h"
#include "services/internet/InternetVerifier.h"
#include "shell/panels/PanelManager.h"

namespace Game::MainGame {
namespace {

constexpr Seconds POLL_INTERVAL = 1500ms;

}  // namespace

void InternetPanel::OnEnable() {
  PanelManager::OnPanelShownEvent().Subscribe(
      WhileEnabled(), [this](Panel&) { GetObject().SetSiblingIndex(GetObject().Parent()->ChildCount()); });
}

void InternetPanel::SetUp(bool canClose, bool closeWhenConnected) {
  if (closeWhenConnected) CallEvery(POLL_INTERVAL, cancel.Renew(), [this] { CheckForInternet(); });
  for (const Handle<Object>& button : _closeButtons) button->SetActive(canClose);
  Show();
}

void InternetPanel::CheckForInternet() {
  if (!Modules::Internet::InternetVerifier::IsInternetAvailable()) return;
  cancel.Cancel();
  Close();
}

void InternetPanel::Deactive() {
  Panel::Deactive();
  // A panel closed while there is still no connection must stop polling too.
  cancel.Cancel();
}

}  // namespace Game::MainGame
