/*
 * Checks the waiting overlay and the download overlay through their static functions, as callers
 * use them. Handles kept from earlier calls show whether an overlay has been replaced or
 * destroyed, since they then test false. The fixture registers the data and the ads before either
 * overlay is asked for.
 */
#include "content/ads/AdTemplates.h"
#include "content/data/DataAssets.h"
#include "engine/input/Pointers.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/transition/DownloadProgressPanel.h"
#include "services/transition/WaitingPanel.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace {

using namespace Game::Modules::Transition;

class OverlaysTest : public EngineTest {
 protected:
  OverlaysTest() {
    Game::MainGame::RegisterData();
    Game::MainGame::RegisterAds();
  }
};

TEST_F(OverlaysTest, TheWaitOverlayBlocksAndOffersAWayOutAfterRealTime) {
  WaitingPanel::Hide();
  // Game time stands still from here on, so the close button can appear by real time alone.
  Time::SetScale(0);
  const auto first = Await(WaitingPanel::ShowAsync(1, 1s));
  const auto panel = Await(WaitingPanel::ShowAsync(0.5f, 5s));
  // This is far beyond the first call's 1 s but short of the second's 5 s, so a timer left from
  // the first call would show the button too early.
  RunFor(4900ms);
  EXPECT_FALSE(first);
  EXPECT_EQ(panel->backGroundImg->Alpha(), 0.5f);
  EXPECT_TRUE(Pointers::IsOverUi({10, 10}));
  EXPECT_FALSE(panel->closeBtn->IsActiveSelf());

  RunFor(200ms);
  Finger(*_engine).Tap(RectOf(*panel->closeBtn).ScreenCenter());
  EXPECT_FALSE(panel || WaitingPanel::Instance() || Pointers::IsOverUi({10, 10}));
}

TEST_F(OverlaysTest, ThereIsOneDownloadOverlayAndItRoundsDown) {
  DownloadProgressPanel::Create(nullptr);
  DownloadProgressPanel::Show();
  RunFrames();
  ASSERT_EQ(Scenes::Active().FindAllInChildren<DownloadProgressPanel>().size(), 1);

  const Handle<DownloadProgressPanel> first = DownloadProgressPanel::Instance();
  // 0.456 reads as 45%, where rounding to the nearest would give 46%. The bar itself keeps the
  // exact fraction.
  DownloadProgressPanel::Create([](DownloadProgressPanel& panel) { panel.SetProgress(0.456f); });
  EXPECT_EQ(first->progressText->GetText(), "45%");
  EXPECT_EQ(first->progressImg->FillAmount(), 0.456f);

  const auto second = Await(DownloadProgressPanel::ShowAsync());
  EXPECT_EQ(second->progressText->GetText(), "0%");
  DownloadProgressPanel::Hide();
  RunFrames();
  EXPECT_FALSE(first || second);
}

}  // namespace
