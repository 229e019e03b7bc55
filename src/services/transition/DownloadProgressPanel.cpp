/*
 * Keeps one download overlay and gives it to callers through a callback or an awaited handle.
 * Create reuses an overlay that exists, while ShowAsync waits a frame and then replaces it. Both
 * ways of showing go through SetUp, which resets the bar before it activates the panel.
 */
#include "services/transition/DownloadProgressPanel.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Modules::Transition {

void DownloadProgressPanel::Create(Callback callback) { HandOver(std::move(callback)).Forget(); }

// On an overlay that already exists this sets the progress back to 0.
void DownloadProgressPanel::Show() { Create(&DownloadProgressPanel::SetUp); }

Task<Handle<DownloadProgressPanel>> DownloadProgressPanel::ShowAsync() {
  co_await NextFrame();
  DownloadProgressPanel& panel = Replace();
  panel.SetUp();
  co_return panel;
}

void DownloadProgressPanel::SetProgress(float progress) {
  progressImg->SetFillAmount(progress);
  // The cast drops the fraction, so 0.999 shows as 99%.
  progressText->SetText(fmt::format("{0}%", static_cast<int>(progress * 100)));
}

void DownloadProgressPanel::SetUp() {
  SetProgress(0);
  Active();
}

DownloadProgressPanel& DownloadProgressPanel::Replace() {
  Hide();
  return Instantiate(ADDRESS);
}

Task<> DownloadProgressPanel::HandOver(Callback callback) {
  if (!Instance()) co_await NextFrame();
  // Another request of the same frame may have made it meanwhile.
  if (!Instance()) Replace();
  if (callback) callback(*Instance());
}

}  // namespace Game::Modules::Transition
