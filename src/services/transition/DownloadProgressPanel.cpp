#include "services/transition/DownloadProgressPanel.h"

#include <fmt/core.h>

#include "engine/assets/Catalogue.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Modules::Transition {
namespace {

struct ShownDownload {
  Handle<DownloadProgressPanel> panel;
};

DownloadProgressPanel& ReplaceOverlay() {
  DownloadProgressPanel::Hide();
  auto& panel =
      Catalogue::Instantiate(DownloadProgressPanel::ADDRESS, Scenes::Active()).Get<DownloadProgressPanel>();
  PerRun<ShownDownload>().panel = panel;
  return panel;
}

Task<> HandOverOverlay(DownloadProgressPanel::Callback callback) {
  if (!DownloadProgressPanel::Instance()) co_await NextFrame();
  // Another request of the same frame may have made it meanwhile.
  if (!DownloadProgressPanel::Instance()) ReplaceOverlay();
  if (callback) callback(*DownloadProgressPanel::Instance());
}

}  // namespace

DownloadProgressPanel* DownloadProgressPanel::Instance() { return PerRun<ShownDownload>().panel.Get(); }

void DownloadProgressPanel::Create(Callback callback) { HandOverOverlay(std::move(callback)).Forget(); }

void DownloadProgressPanel::Show() { Create(&DownloadProgressPanel::SetUp); }

Task<Handle<DownloadProgressPanel>> DownloadProgressPanel::ShowAsync() {
  co_await NextFrame();
  DownloadProgressPanel& panel = ReplaceOverlay();
  panel.SetUp();
  co_return panel;
}

void DownloadProgressPanel::Hide() {
  if (const auto panel = std::exchange(PerRun<ShownDownload>().panel, nullptr)) panel->Deactive();
}

void DownloadProgressPanel::SetProgress(float progress) {
  progressImg->SetFillAmount(progress);
  progressText->SetText(fmt::format("{0}%", static_cast<int>(progress * 100)));
}

void DownloadProgressPanel::SetUp() {
  SetProgress(0);
  Active();
}

void DownloadProgressPanel::Active() { GetObject().SetActive(true); }

void DownloadProgressPanel::Deactive() { GetObject().Dismiss(); }

}  // namespace Game::Modules::Transition
