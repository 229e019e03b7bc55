/*
 * Plays through the question for a store review: a win raises the end-of-game event, the tracker
 * decides whether to ask, and the panel takes the answer. Buttons are mostly tapped on screen, so
 * layout and input take part too. Each test ends by checking whether the matter is settled, which
 * is a saved setting that stops further questions, and some look at what was reported or at a
 * later win.
 */
#include <climits>

#include "content/Content.h"
#include "data/config/ConfigValueManager.h"
#include "data/records/ProgressData.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Events.h"
#include "platform/ServicesTest.h"
#include "platform/services/StoreReview.h"
#include "services/progress/ProgressManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/progress/GameProgressTracker.h"
#include "shell/review/ReviewPanel.h"
#include "shell/review/ReviewPopUpTracker.h"
#include "shell/widgets/StateHandler.h"
#include "support/Finger.h"
#include "support/Reports.h"

namespace Game::MainGame {
namespace {

using Tracker::ReviewPopUpTracker;

class ReviewTest : public ServicesTest {
 protected:
  ReviewTest() {
    RegisterContent();
    ConfigValueManager::Instance().Init();
    Modules::Progress::ProgressManager::Instance().Init(std::make_unique<GameProgressTracker>());
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>(0);
    canvas.Add<PanelManager>();
    _tracker.Init();
  }

  // Gives the question, if it comes.
  ReviewPanel* Win(int level) {
    // The record is already one ahead when the event comes, so a win at level 4 is stored as 5.
    PlayerSave::Get<ProgressData>().level = level + 1;
    EventManager::Raise(Gameplay::EndGameShowEvent{});
    // Leaves time for the panel to load and appear; null afterwards means that no question came.
    RunFor(500ms);
    return PanelManager::Instance().GetPanel<ReviewPanel>();
  }

  void Tap(const Component& button) { Finger(*_engine).Tap(RectOf(button).ScreenCenter()); }

  void Rate(ReviewPanel& panel, int stars) {
    // Stars are counted from one and the buttons from zero, so stars must be at least 1; at()
    // throws for anything outside the list.
    Tap(*panel.starBtns.at(stars - 1));
    Tap(*panel.rateBtn);
  }

  // Draws the row as text, so a rating of three reads "***--".
  static std::string Stars(const ReviewPanel& panel) {
    std::string stars;
    for (const auto& star : panel.starBtns)
      stars += star->GetObject().Get<StateHandler>().CurrentState() ? '*' : '-';
    return stars;
  }

  static bool IsSettled() { return Settings::GetInt("Review") == 1; }

  ReviewPopUpTracker _tracker;
};

TEST_F(ReviewTest, TheCoolDownDecidesTheLevelsAtWhichToAsk) {
  // Tries levels 1 to 9 and collects those at which the question would come.
  const auto askedAt = [](int start, int coolDown) {
    std::vector<int> levels;
    for (int level = 1; level <= 9; ++level) {
      if (ReviewPopUpTracker::CanShow(level, start, coolDown)) levels.push_back(level);
    }
    return levels;
  };
  // A positive cool-down repeats the question at that distance from the start, zero asks once, and
  // a negative one asks at each level from the start on.
  EXPECT_THAT(askedAt(5, 2), testing::ElementsAre(5, 7, 9));
  EXPECT_THAT(askedAt(5, 0), testing::ElementsAre(5));
  EXPECT_THAT(askedAt(7, -1), testing::ElementsAre(7, 8, 9));
  // Here level minus start does not fit in an int, so the comparison must not depend on that
  // difference.
  EXPECT_THAT(askedAt(INT_MIN, -1), testing::SizeIs(9));
}

TEST_F(ReviewTest, ARefusalIsAskedAgainTenLevelsLater) {
  EXPECT_EQ(Win(3), nullptr);
  ReviewPanel* panel = Win(4);
  ASSERT_NE(panel, nullptr);
  // A star is chosen but never confirmed, so the refusal still counts as one and nothing is
  // settled.
  Tap(*panel->starBtns[4]);
  panel->Refuse();
  RunFor(2s);
  EXPECT_FALSE(IsSettled());
  // Asked at 4 and refused, so levels 5 to 13 stay quiet and 14 asks again.
  for (int level = 5; level < 14; ++level) EXPECT_EQ(Win(level), nullptr) << level;
  EXPECT_NE(Win(14), nullptr);
}

TEST_F(ReviewTest, NothingIsConfirmedUntilAStarIsChosen) {
  ReviewPanel* panel = Win(4);
  ASSERT_NE(panel, nullptr);
  Tap(*panel->rateBtn);
  EXPECT_FALSE(panel->IsClosing());
  EXPECT_FALSE(IsSettled());
  EXPECT_EQ(Stars(*panel), "-----");

  Tap(*panel->starBtns[4]);
  // Choosing a lower star after a higher one takes the upper stars away again.
  Tap(*panel->starBtns[2]);
  EXPECT_EQ(Stars(*panel), "***--");
  EXPECT_FALSE(panel->handTut->IsActiveSelf());
}

TEST_F(ReviewTest, ThreeStarsSettleItWithoutTheStore) {
  ReviewPanel* panel = Win(4);
  ASSERT_NE(panel, nullptr);
  Rate(*panel, 3);
  // Settled at once, as there is no store to wait for. Level 14, where a refusal would bring the
  // question back, stays quiet.
  EXPECT_TRUE(IsSettled());
  RunFor(2s);
  EXPECT_THAT(Reports("reviews"), testing::IsEmpty());
  EXPECT_EQ(Win(14), nullptr);
}

TEST_F(ReviewTest, FourStarsOpenTheStoreOnceHoweverOftenTheyAreConfirmed) {
  ReviewPanel* panel = Win(4);
  ASSERT_NE(panel, nullptr);
  Rate(*panel, 4);
  // A second confirmation while the store request is under way. The single logged request and the
  // single report show that it is ignored.
  panel->Rate();
  // Not settled before the store has answered, unlike a low rating.
  EXPECT_FALSE(IsSettled());
  RunFor(2s);
  EXPECT_EQ(Logged("REQUEST NoError"), 1);
  EXPECT_THAT(Reports("reviews"), testing::ElementsAre("review_launched"));
  EXPECT_TRUE(IsSettled());
}

TEST_F(ReviewTest, AStoreThatFailsSettlesItAllTheSame) {
  // The store breaks down after a high rating. The player has answered and must not be asked again
  // because of it.
  Platform::SetOutage<Platform::StoreReview>(Platform::Outage::Failing);
  ReviewPanel* panel = Win(4);
  ASSERT_NE(panel, nullptr);
  Rate(*panel, 5);
  RunFor(2s);
  EXPECT_TRUE(IsSettled());
}

}  // namespace
}  // namespace Game::MainGame
