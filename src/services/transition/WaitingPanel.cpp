#include "services/transition/WaitingPanel.h"

#include "engine/assets/Catalogue.h"
#include "engine/core/Timers.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"

namespace Game::Modules::Transition {
namespace {

struct ShownWait {
  Handle<WaitingPanel> panel;
};

}  // namespace

WaitingPanel* WaitingPanel::Instance() { return PerRun<ShownWait>().panel.Get(); }

Task<Handle<WaitingPanel>> WaitingPanel::ShowAsync(float backGroundAlpha, Seconds timeout) {
  co_await Catalogue::Load<Template>(RESOURCE_PATH);
  Hide();
  auto& panel = Catalogue::Instantiate(RESOURCE_PATH, Scenes::Active()).Get<WaitingPanel>();
  PerRun<ShownWait>().panel = panel;
  panel.SetUp(backGroundAlpha, timeout);
  co_return panel;
}

void WaitingPanel::Hide() {
  if (const auto panel = std::exchange(PerRun<ShownWait>().panel, nullptr)) panel->Deactive();
}

void WaitingPanel::SetUp(float backGroundAlpha, Seconds timeout) {
  backGroundImg->SetAlpha(backGroundAlpha);
  Active();
  closeBtn->SetActive(false);
  CallAfter(timeout, WhileAlive(), [this] { ShowClose(); }, Clock::Real);
}

void WaitingPanel::Active() { GetObject().SetActive(true); }

void WaitingPanel::Deactive() { GetObject().Dismiss(); }

void WaitingPanel::ShowClose() { closeBtn->SetActive(true); }

}  // namespace Game::Modules::Transition
