/*
 * Loads the template before it takes the earlier overlay away, so this call leaves no gap while
 * the load runs. The new panel starts with its close button hidden, and a timer reveals it.
 */
#include "services/transition/WaitingPanel.h"

#include "engine/assets/Catalogue.h"
#include "engine/core/Timers.h"
#include "engine/ui/Image.h"

namespace Game::Modules::Transition {

Task<Handle<WaitingPanel>> WaitingPanel::ShowAsync(float backGroundAlpha, Seconds timeout) {
  co_await Catalogue::Load<Template>(RESOURCE_PATH);
  Hide();
  WaitingPanel& panel = Instantiate(RESOURCE_PATH);
  panel.SetUp(backGroundAlpha, timeout);
  co_return panel;
}

void WaitingPanel::SetUp(float backGroundAlpha, Seconds timeout) {
  backGroundImg->SetAlpha(backGroundAlpha);
  Active();
  closeBtn->SetActive(false);
  // The callback captures this, so WhileAlive ties the timer to the panel's life.
  CallAfter(timeout, WhileAlive(), [this] { ShowClose(); }, Clock::Real);
}

void WaitingPanel::ShowClose() { closeBtn->SetActive(true); }

}  // namespace Game::Modules::Transition
