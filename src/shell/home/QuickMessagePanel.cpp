/*
 * Shows the text and schedules a close one second later. Closing sooner cancels that timer, so it
 * cannot close the panel a second time.
 */
#include "shell/home/QuickMessagePanel.h"

#include "engine/core/Timers.h"
#include "shell/panels/OpenPanel.h"

namespace Game::MainGame {
namespace {

constexpr Seconds READING_TIME = 1s;

}  // namespace

void QuickMessagePanel::Open(std::string message) {
  OpenPanel<QuickMessagePanel>("QuickMessagePanel", &QuickMessagePanel::SetUp, std::move(message));
}

void QuickMessagePanel::SetUp(const std::string& message) {
  _text->SetText(message);
  Show();
  CallAfter(READING_TIME, _delayedClose.Renew(), [this] { Close(); });
}

void QuickMessagePanel::Close() {
  Panel::Close();
  _delayedClose.Cancel();
}

}  // namespace Game::MainGame
