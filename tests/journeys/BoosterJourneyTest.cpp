#include <fmt/core.h>

#include "data/records/ResourceEvents.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/EnumName.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameController.h"
#include "journeys/Journey.h"
#include "shell/boosters/PurchaseBoosterPanel.h"
#include "shell/boosters/UnlockBoosterPanel.h"
#include "shell/flow/GamePanel.h"
#include "shell/flow/OpenPanel.h"
#include "shell/tutorials/NewObjectIntroPanel.h"
#include "shell/tutorials/PinchZoomTutorialPanel.h"
#include "shell/tutorials/TutorialPanel.h"

namespace Game::MainGame {
namespace {

using namespace Gameplay;
using namespace testing;
using Enum::BoosterType;
using Enum::ResourceType;

constexpr const char* OFFER = "PurchaseBoosterPanel";
constexpr const char* BUY = "OnPurchaseButtonClicked";
constexpr const char* WATCH = "OnAdsButtonClicked";

class TeachingJourney : public Journey {
 protected:
  // Runs until that panel of the saved level has come to rest.
  void PlayUntil(const std::string& panel, const SavedGame& save) {
    LaunchWith(save);
    Listen();
    if (save.level > 1) _game->Press("HomePanel", "Play");
    Await(panel);
  }

  void Await(const std::string& panel) {
    _game->Until(panel);
    _game->Wait(400ms);
  }

  void AwaitGone(const std::string& panel) {
    _game->Until([&] { return !_game->IsShown(panel); }, panel + " to close", 5s);
  }

  void AwaitTaps() {
    _game->Until([this] { return *State().canTap; }, "taps");
  }

  // Waits out a level's zoom-in, which refuses taps too.
  bool PlayGoesOn() {
    _game->Wait(2100ms);
    return *State().canTap;
  }

  template <class T>
  static T& Shown() {
    if (T* panel = PanelManager::Instance().GetPanel<T>()) return *panel;
    throw std::runtime_error("That panel is not shown.");
  }

  template <class T>
  static Object& PartOf(const std::string& name) {
    if (Object* part = Shown<T>().GetObject().FindDescendant(name)) return *part;
    throw std::runtime_error("That panel has no " + name + ".");
  }

  static float HandDistanceTo(Vec2 canvasPoint) {
    return glm::distance(Shown<TutorialPanel>()._tutHand->Position(), canvasPoint);
  }

  // Every grant and every spend, in their order.
  std::vector<std::string> _ledger;
  std::vector<int> _tutorialsDoneOnLevels;

 private:
  void Listen() {
    const auto token = PanelManager::Instance().WhileAlive();
    EventManager::SubscribeTo<Tracker::ResourceEarnEvent>(token, [this](const auto& earn) {
      _ledger.push_back(
          fmt::format("+{} {} {} {}", earn.value, EnumName(earn.resourceType), earn.source, earn.group));
    });
    EventManager::SubscribeTo<Tracker::ResourceSpendEvent>(token, [this](const auto& spend) {
      _ledger.push_back(
          fmt::format("-{} {} {}", spend.value, EnumName(spend.resourceType), spend.spendOnItem));
    });
    EventManager::SubscribeTo<TutCompleteEvent>(
        token, [this](const auto& done) { _tutorialsDoneOnLevels.push_back(done.session.levelIndex); });
  }
};

struct Booster {
  std::string name;
  std::string button;
  int giftLevel;
  std::string spentOn;
  int GameController::* adsWatched;
};

void PrintTo(const Booster& booster, std::ostream* out) { *out << booster.name; }

class BoosterJourney : public TeachingJourney, public WithParamInterface<Booster> {
 protected:
  std::string Token() const { return GetParam().name + "Token"; }
  int Tokens() const { return State().resources->at(Token()); }
  int& AdsWatched() const { return GameController::Instance().*GetParam().adsWatched; }

  void PlayUntilOffer(int coins) {
    PlayUntil("GamePanel", {.level = 13, .coins = coins});
    AwaitTaps();
    OpenOffer();
  }

  void OpenOffer() {
    _game->Press("GamePanel", GetParam().button);
    Await(OFFER);
  }

  // As fingers that lift in one frame would.
  template <class T>
  static void ClickTogether(const std::vector<std::string>& buttons) {
    for (const auto& name : buttons) PartOf<T>(name).template Get<Button>().onClick.Emit();
  }
};

INSTANTIATE_TEST_SUITE_P(Boosters, BoosterJourney,
                         Values(Booster{"Hint", "HintButton", 6, "buy_booster_hint",
                                        &GameController::hintBoosterRewardAdWatched},
                                Booster{"Ruler", "RulerBoosterButton", 12, "buy_booster_ruler",
                                        &GameController::gridBoosterRewardAdWatched}));

TEST_P(BoosterJourney, TheGiftLeadsToATutorialThatUsesTheBooster) {
  const std::string& button = GetParam().button;
  PlayUntil("UnlockBoosterPanel", {.level = GetParam().giftLevel, .hadBoosterGifts = false});
  EXPECT_EQ(Shown<UnlockBoosterPanel>()._boosterName->GetText(), GetParam().name);
  EXPECT_FALSE(PlayGoesOn());

  _game->Press("UnlockBoosterPanel", "Claim");
  ClickTogether<UnlockBoosterPanel>({"Claim"});
  Await("TutorialPanel");
  EXPECT_THAT(_ledger, ElementsAre("+2 " + Token() + " tut_booster free_to_play"));
  EXPECT_LT(HandDistanceTo(PartOf<GamePanel>(button).Position()), 1);

  _game->Press("GamePanel", "Pause");
  EXPECT_FALSE(PlayGoesOn());
  EXPECT_THAT(State().panels, UnorderedElementsAre("GamePanel", "TutorialPanel"));

  _game->Press("TutorialPanel", button);
  AwaitGone("TutorialPanel");
  EXPECT_EQ(Tokens(), 1);
  EXPECT_THAT(*State().tracers, SizeIs(GetParam().name == "Hint" ? 1 : *State().arrowsLeft));
  EXPECT_THAT(_tutorialsDoneOnLevels, ElementsAre(GetParam().giftLevel));
  EXPECT_FALSE(Scenes::Find<GestureHandler>()->hideFeature);
  EXPECT_TRUE(PlayGoesOn());
}

TEST_P(BoosterJourney, CoinsBuyThreeTokensOnceHoweverOftenTheOfferIsPressed) {
  PlayUntilOffer(500);
  EXPECT_EQ(Shown<PurchaseBoosterPanel>().priceBooster.at(0)->GetText(), "200 <sprite=0>");
  EXPECT_FALSE(PlayGoesOn());

  _game->Press(OFFER, BUY);
  _game->Press(OFFER, BUY);
  ClickTogether<PurchaseBoosterPanel>({BUY, WATCH});
  AwaitGone(OFFER);
  EXPECT_TRUE(PlayGoesOn());
  EXPECT_THAT(_ledger, ElementsAre("-200 CoinToken " + GetParam().spentOn,
                                   "+3 " + Token() + " buy_booster_coin free_to_play"));
}

TEST_P(BoosterJourney, ShortCoinsAndAnUnfinishedAdvertisementLeaveTheOfferOpen) {
  PlayUntilOffer(199);
  _game->Press(OFFER, BUY);
  _game->Press(OFFER, WATCH);
  Await("TestAd");
  _game->Press("TestAd", "Close");
  EXPECT_FALSE(PlayGoesOn());
  EXPECT_EQ(AdsWatched(), 0);

  _game->Press(OFFER, "Close");
  AwaitGone(OFFER);
  EXPECT_THAT(_ledger, IsEmpty());
  EXPECT_TRUE(*State().canTap);
}

TEST_P(BoosterJourney, AnAdvertisementGivesOneTokenAndCountsTowardsThePlaysLimit) {
  PlayUntilOffer(500);
  AdsWatched() = 2;
  _game->Press(OFFER, WATCH);
  ClickTogether<PurchaseBoosterPanel>({WATCH, BUY, "Close"});
  Await("TestAd");
  AwaitGone(OFFER);
  EXPECT_THAT(_ledger, ElementsAre("+1 " + Token() + " buy_booster_reward rewarded_ads"));
  EXPECT_EQ(AdsWatched(), 3);

  OpenPanel<PurchaseBoosterPanel>(OFFER, &PurchaseBoosterPanel::Setup,
                                  *ParseEnum<BoosterType>(GetParam().name));
  Await(OFFER);
  EXPECT_FALSE(Shown<PurchaseBoosterPanel>().adOption->IsActiveSelf());
}

TEST_F(TeachingJourney, TheFirstLevelsHandFollowsAFreeArrowUntilOneLeaves) {
  const Cell middleOfFirstArrow{1, 3};
  const auto target = [&] { return Canvas::ScreenToCanvas(Playtest::CellOnScreen(middleOfFirstArrow)); };
  PlayUntil("TutorialPanel", {.level = 1});
  const Vec2 whileZooming = target();
  AwaitTaps();
  _game->RunFrame();
  EXPECT_GT(glm::distance(whileZooming, target()), 10);
  EXPECT_LT(HandDistanceTo(target()), 1);
  EXPECT_THAT(*State().tracers, IsEmpty());
  EXPECT_EQ(Scenes::Find<GestureHandler>(), nullptr);

  EventManager::Raise(ArrowEscapeFailedEvent{});
  _game->Wait(500ms);
  ASSERT_TRUE(_game->IsShown("TutorialPanel"));

  _game->Tap(middleOfFirstArrow);
  _game->Tap({0, 0});
  AwaitGone("TutorialPanel");
  EXPECT_EQ(State().arrowsLeft, 1);
  EXPECT_NE(Scenes::Find<GestureHandler>(), nullptr);
  EXPECT_THAT(_tutorialsDoneOnLevels, ElementsAre(1));
}

TEST_F(TeachingJourney, ATargetWithoutAButtonIsGivenOne) {
  PlayUntil("GamePanel", {.level = 2});
  Object& target = Shown<GamePanel>().GetObject().AddChild("Target", [](Object& root) { RectOf(root); });
  int calls = 0;
  OpenPanel<TutorialPanel>("TutorialPanel", &TutorialPanel::SetUp, Handle(&target), [&] { ++calls; }, "Here");
  Await("TutorialPanel");

  _game->Press("TutorialPanel", "Target");
  AwaitGone("TutorialPanel");
  EXPECT_EQ(calls, 1);
}

TEST_F(TeachingJourney, ThePinchTutorialLetsPlayGoOnAndLeavesAfterFourSeconds) {
  PlayUntil("PinchZoomTutorialPanel", {.level = 7});
  EXPECT_TRUE(PlayGoesOn());
  EXPECT_EQ(Canvas::Pick(RectOf(PartOf<PinchZoomTutorialPanel>("Pinch")).ScreenCenter()), nullptr);
  _game->Wait(1400ms);
  EXPECT_FALSE(Shown<PinchZoomTutorialPanel>().IsClosing());
  _game->Wait(600ms);
  EXPECT_FALSE(_game->IsShown("PinchZoomTutorialPanel"));
}

TEST_F(TeachingJourney, AnIntroductionShowsItsPictureAndPausesUntilItIsClosed) {
  const struct {
    int level;
    const char* fakeBody;
    const char* picture;
  } cases[] = {{15, "false", "ui/intro_way_blocker"},
               {15, "true", "ui/intro_way_blocker_lines"},
               {31, "", "ui/intro_black_hole_portal"}};
  for (const auto& [level, fakeBody, picture] : cases) {
    SCOPED_TRACE(picture);
    PlayUntil("NewObjectIntroPanel", {.level = level, .config = {{"fakebody", fakeBody}}});
    EXPECT_TRUE(Shown<NewObjectIntroPanel>()._preview->GetSprite() == Sprite(picture));
    EXPECT_FALSE(PlayGoesOn());

    _game->Press("NewObjectIntroPanel", "Close");
    EXPECT_TRUE(PlayGoesOn());
  }
}

TEST_F(TeachingJourney, TheCatalogueFindsABoosterByItsConfiguredLevel) {
  LaunchWith({.level = 2, .config = {{"level_unlock_ruler", "9"}}});
  const auto boosters = Catalogue::Require<BoosterDataSO>("BoosterDataSO");
  EXPECT_EQ(boosters->GetTutorial(6), &boosters->boosterDatas.at(0));
  EXPECT_EQ(boosters->GetTutorial(9), &boosters->boosterDatas.at(1));
  EXPECT_EQ(boosters->GetTutorial(12), nullptr);
  EXPECT_EQ(boosters->GetBoosterData(ResourceType::CoinToken), nullptr);
  EXPECT_FALSE(boosters->GetIcon(BoosterType::Hammer));
}

}  // namespace
}  // namespace Game::MainGame
