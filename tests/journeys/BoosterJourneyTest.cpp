/*
 * Plays through the panels that teach or sell something: booster gifts, offers, tutorials and
 * introductions. Levels are started from a saved game, buttons are pressed by name, and the tests
 * check which panels are shown, whether the board accepts taps, and what the ledger recorded as
 * earned or spent. A thread through the file is that play stays paused while such a panel needs it
 * and resumes exactly when the last one is gone. The booster tests run once for the hint and once
 * for the ruler.
 */
#include "content/theme/Palette.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/EnumName.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameController.h"
#include "gameplay/camera/GestureHandler.h"
#include "journeys/Journey.h"
#include "shell/boosters/PurchaseBoosterPanel.h"
#include "shell/boosters/UnlockBoosterPanel.h"
#include "shell/endings/PausePanel.h"
#include "shell/flow/CommonAction.h"
#include "shell/flow/GamePanel.h"
#include "shell/panels/OpenPanel.h"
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
// This and the next are names of objects inside the offer, looked up like any other button,
// although they read like methods.
constexpr const char* BUY = "OnPurchaseButtonClicked";
constexpr const char* WATCH = "OnAdsButtonClicked";

// Starts a saved level and waits for a panel, and gives typed access to the panels on show. Shown
// and PartOf throw when something is absent, so a test stops with a message instead of using a
// null pointer.
class TeachingJourney : public Journey {
 protected:
  // Runs until that panel of the saved level has come to rest.
  void PlayUntil(const std::string& panel, const SavedGame& save) {
    LaunchWith(save);
    Listen();
    // Level 1 starts without the home screen, so there is no Play button to press there.
    if (save.level > 1) _game->Press("HomePanel", "Play");
    AwaitPanel(panel);
  }

  void AwaitTaps() {
    _game->Until([this] { return *State().canTap; }, "taps");
  }

  // Waits out a level's zoom-in, which refuses taps too.
  bool PlayGoesOn() {
    // Waiting past the zoom-in means that a refused tap afterwards can only be due to a pause. The
    // wait uses up 2.1 s of game time, which matters in tests that measure how long a panel stays.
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

  std::vector<int> _tutorialsDoneOnLevels;

 private:
  void Listen() {
    KeepLedger();
    EventManager::SubscribeTo<TutCompleteEvent>(
        {}, [this](const auto& done) { _tutorialsDoneOnLevels.push_back(done.session.levelIndex); });
  }
};

// What differs between the two boosters, so that one test body serves both. The pointer to member
// selects which advertisement counter of the controller belongs to the booster.
struct Booster {
  std::string name;
  std::string button;
  int giftLevel;
  std::string spentOn;
  int GameController::* adsWatched;
};

// GoogleTest finds this by its name and uses it to print the parameter, so a failure names the
// booster.
void PrintTo(const Booster& booster, std::ostream* out) { *out << booster.name; }

class BoosterJourney : public TeachingJourney, public WithParamInterface<Booster> {
 protected:
  std::string Token() const { return GetParam().name + "Token"; }
  int Tokens() const { return Owned(Token()); }
  // Returned by reference, so a test can also set the counter.
  int& AdsWatched() const { return GameController::Instance().*GetParam().adsWatched; }

  void PlayUntilOffer(int coins) {
    PlayUntil("GamePanel", {.level = 13, .coins = coins});
    AwaitTaps();
    OpenOffer();
  }

  void OpenOffer() {
    _game->Press("GamePanel", GetParam().button);
    AwaitPanel(OFFER);
  }

  static Sprite BuyButtonFace() {
    return Shown<PurchaseBoosterPanel>().purchaseOption->FindDescendant("Face")->Get<Image>().GetSprite();
  }

  // As fingers that lift in one frame would.
  template <class T>
  static void ClickTogether(const std::vector<std::string>& buttons) {
    // Emits the click directly, with no frame between the buttons. A panel that blocks further
    // presses only from the next frame on would let the second one through.
    for (const auto& name : buttons) PartOf<T>(name).template Get<Button>().onClick.Emit();
  }
};

INSTANTIATE_TEST_SUITE_P(Boosters, BoosterJourney,
                         Values(Booster{"Hint", "HintButton", 6, "buy_booster_hint",
                                        &GameController::hintBoosterRewardAdWatched},
                                Booster{"Ruler", "RulerBoosterButton", 12, "buy_booster_ruler",
                                        &GameController::gridBoosterRewardAdWatched}));

// The gift pauses play, is paid out once, and hands over to a tutorial pointing at the booster's
// button. Using the booster there spends one of the two tokens, ends the tutorial and lets play go
// on.
TEST_P(BoosterJourney, TheGiftLeadsToATutorialThatUsesTheBooster) {
  const std::string& button = GetParam().button;
  PlayUntil("UnlockBoosterPanel", {.level = GetParam().giftLevel, .hadBoosterGifts = false});
  EXPECT_EQ(Shown<UnlockBoosterPanel>()._boosterName->GetText(), GetParam().name);
  EXPECT_FALSE(PlayGoesOn());

  _game->Press("UnlockBoosterPanel", "Claim");
  // A second click on the panel that has just been claimed; the ledger must still hold a single
  // +2.
  ClickTogether<UnlockBoosterPanel>({"Claim"});
  AwaitPanel("TutorialPanel");
  EXPECT_THAT(_ledger, ElementsAre("+2 " + Token() + " tut_booster free_to_play"));
  EXPECT_LT(HandDistanceTo(PartOf<GamePanel>(button).Position()), 1);
  // The button's count, just raised by the gift, stays in sight.
  Object& count = *PartOf<TutorialPanel>(button).FindDescendant("Badge");
  EXPECT_FALSE(RectOf(PartOf<TutorialPanel>("Glove")).ContainsScreenPoint(RectOf(count).ScreenCenter()));

  // The pause button is pressed while the tutorial is up, and no pause panel may join it.
  _game->Press("GamePanel", "Pause");
  EXPECT_FALSE(PlayGoesOn());
  EXPECT_THAT(State().panels, UnorderedElementsAre("GamePanel", "TutorialPanel"));

  _game->Press("TutorialPanel", button);
  AwaitGone("TutorialPanel");
  EXPECT_EQ(Tokens(), 1);
  // A hint traces a single arrow, the ruler traces all that are left.
  EXPECT_THAT(*State().tracers, SizeIs(GetParam().name == "Hint" ? 1 : *State().arrowsLeft));
  EXPECT_THAT(_tutorialsDoneOnLevels, ElementsAre(GetParam().giftLevel));
  EXPECT_FALSE(Scenes::Find<GestureHandler>()->hideFeature);
  EXPECT_TRUE(PlayGoesOn());

  // The gift is remembered across a restart, and the level is played again without it.
  Relaunch();
  _game->Press("HomePanel", "Play");
  // Long enough for a gift or tutorial to appear if it were going to.
  _game->Wait(5s);
  EXPECT_THAT(State().panels, ElementsAre("GamePanel"));
}

// The price is 200, so 500 coins would pay for two purchases. Two presses and then both options
// clicked within one frame must still come to one payment and three tokens, with no advertisement
// started.
TEST_P(BoosterJourney, CoinsBuyThreeTokensOnceHoweverOftenTheOfferIsPressed) {
  PlayUntilOffer(500);
  EXPECT_EQ(Shown<PurchaseBoosterPanel>().priceBooster.at(0)->GetText(), "200 <sprite=0>");
  EXPECT_EQ(BuyButtonFace(), theme::Art("button", theme::GREEN));
  EXPECT_FALSE(PlayGoesOn());

  _game->Press(OFFER, BUY);
  _game->Press(OFFER, BUY);
  ClickTogether<PurchaseBoosterPanel>({BUY, WATCH});
  AwaitGone(OFFER);
  EXPECT_TRUE(PlayGoesOn());
  EXPECT_THAT(_ledger, ElementsAre("-200 CoinToken " + GetParam().spentOn,
                                   "+3 " + Token() + " buy_booster_coin free_to_play"));
}

// One coin below the price of 200 turns the buy button grey and makes it do nothing. Closing the
// advertisement early gives no token and does not count as watched, and the offer underneath keeps
// play paused until it is closed.
TEST_P(BoosterJourney, ShortCoinsAndAnUnfinishedAdvertisementLeaveTheOfferOpen) {
  PlayUntilOffer(199);
  EXPECT_EQ(BuyButtonFace(), theme::Art("button", theme::GREY));
  _game->Press(OFFER, BUY);
  _game->Press(OFFER, WATCH);
  AwaitPanel("TestAd");
  _game->Press("TestAd", "Close");
  EXPECT_FALSE(PlayGoesOn());
  EXPECT_EQ(AdsWatched(), 0);

  _game->Press(OFFER, "Close");
  AwaitGone(OFFER);
  EXPECT_THAT(_ledger, IsEmpty());
  EXPECT_TRUE(*State().canTap);
}

TEST_P(BoosterJourney, AnAdvertisementGivesOneTokenAndCountsTowardsThePlaysLimit) {
  PlayUntil("GamePanel", {.level = 13, .coins = 500});
  AwaitTaps();
  // One short of the limit of three, the last advertisement is still offered.
  AdsWatched() = 2;
  OpenOffer();
  ASSERT_TRUE(Shown<PurchaseBoosterPanel>().adOption->IsActiveSelf());
  _game->Press(OFFER, WATCH);
  // Once the advertisement has been asked for, a second request, a purchase and closing the offer
  // must all be ignored, or the single reward would be doubled, joined by a purchase or lost.
  ClickTogether<PurchaseBoosterPanel>({WATCH, BUY, "Close"});
  AwaitPanel("TestAd");
  AwaitGone(OFFER);
  EXPECT_THAT(_ledger, ElementsAre("+1 " + Token() + " buy_booster_reward rewarded_ads"));
  EXPECT_EQ(AdsWatched(), 3);

  OpenPanel<PurchaseBoosterPanel>(OFFER, &PurchaseBoosterPanel::Setup,
                                  *ParseEnum<BoosterType>(GetParam().name));
  AwaitPanel(OFFER);
  // The counter now stands at 3, the limit, so a new offer comes without the advertisement.
  EXPECT_FALSE(Shown<PurchaseBoosterPanel>().adOption->IsActiveSelf());
}

TEST_F(TeachingJourney, TheFirstLevelsHandFollowsAFreeArrowUntilOneLeaves) {
  const Cell middleOfFirstArrow{1, 3};
  // Worked out anew at each call, because the zoom moves the cell across the screen. The test
  // first makes sure that it moved by more than 10 units, otherwise a hand that stood still would
  // pass as well.
  const auto target = [&] { return Canvas::ScreenToCanvas(Playtest::CellOnScreen(middleOfFirstArrow)); };
  PlayUntil("TutorialPanel", {.level = 1});
  const Vec2 whileZooming = target();
  AwaitTaps();
  _game->RunFrame();
  EXPECT_GT(glm::distance(whileZooming, target()), 10);
  EXPECT_LT(HandDistanceTo(target()), 1);
  EXPECT_THAT(*State().tracers, IsEmpty());
  EXPECT_EQ(Scenes::Find<GestureHandler>(), nullptr);

  // A failed arrow must not end the tutorial; only a departure does.
  EventManager::Raise(ArrowEscapeFailedEvent{});
  _game->Wait(500ms);
  ASSERT_TRUE(_game->IsShown("TutorialPanel"));

  _game->Tap(middleOfFirstArrow);
  // Follows immediately on the tap that completes the tutorial, and one arrow must still be left
  // afterwards.
  _game->Tap({0, 0});
  AwaitGone("TutorialPanel");
  EXPECT_EQ(State().arrowsLeft, 1);
  EXPECT_NE(Scenes::Find<GestureHandler>(), nullptr);
  EXPECT_THAT(_tutorialsDoneOnLevels, ElementsAre(1));
}

// The target is a bare rectangle with nothing to press. The tutorial has to make it clickable, and
// the press must reach the callback once.
TEST_F(TeachingJourney, ATargetWithoutAButtonIsGivenOne) {
  PlayUntil("GamePanel", {.level = 2});
  Object& target = Shown<GamePanel>().GetObject().AddChild("Target", [](Object& root) { RectOf(root); });
  int calls = 0;
  OpenPanel<TutorialPanel>("TutorialPanel", &TutorialPanel::SetUp, Handle(&target), [&] { ++calls; }, "Here");
  AwaitPanel("TutorialPanel");

  _game->Press("TutorialPanel", "Target");
  AwaitGone("TutorialPanel");
  EXPECT_EQ(calls, 1);
}

TEST_F(TeachingJourney, ThePinchTutorialLetsPlayGoOnAndLeavesAfterFourSeconds) {
  PlayUntil("PinchZoomTutorialPanel", {.level = 7});
  EXPECT_TRUE(PlayGoesOn());
  // Nothing is picked at the centre of the picture, so touches there go through to the board.
  EXPECT_EQ(Canvas::Pick(RectOf(PartOf<PinchZoomTutorialPanel>("Pinch")).ScreenCenter()), nullptr);
  // With the half second of AwaitPanel and the wait of PlayGoesOn, 3.9 s have passed since it came.
  _game->Wait(1300ms);
  EXPECT_FALSE(Shown<PinchZoomTutorialPanel>().IsClosing());
  // Now 4.5 s have passed, beyond the four seconds the panel is meant to stay.
  _game->Wait(600ms);
  EXPECT_FALSE(_game->IsShown("PinchZoomTutorialPanel"));
}

TEST_F(TeachingJourney, AContinueWithinThePinchTutorialShowsNoSecondOne) {
  PlayUntil("PinchZoomTutorialPanel", {.level = 7});
  // As a revive does.
  GamePanel::Open(60, /*showLevelName=*/false);
  _game->Wait(1s);
  EXPECT_EQ(std::ranges::count(State().panels, "PinchZoomTutorialPanel"), 1);
}

TEST_F(TeachingJourney, AnIntroductionShowsItsPictureAndPausesUntilItIsClosed) {
  // The picture depends on the level and, for level 15, also on the configured "fakebody" value.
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
    EXPECT_EQ(Shown<NewObjectIntroPanel>()._preview->GetSprite(), Sprite(picture));
    EXPECT_FALSE(PlayGoesOn());

    _game->Press("NewObjectIntroPanel", "Close");
    EXPECT_TRUE(PlayGoesOn());
  }
}

// The pop-up is opened before the introduction that level 15 is due to show. Closing it must not
// resume play, because the introduction takes over the pause, and only closing that one gives the
// board back.
TEST_F(TeachingJourney, AnIntroductionWaitsForAPopUpThatCameFirst) {
  for (const auto& [button, popUp] : {std::pair{"Pause", "PausePanel"}, {"HintButton", OFFER}}) {
    LaunchWith({.level = 15});
    PressPlay();
    AwaitUncovered();
    _game->Press("GamePanel", button);
    EXPECT_FALSE(PlayGoesOn());
    ASSERT_THAT(State().panels, UnorderedElementsAre("GamePanel", popUp));

    _game->Press(popUp, "Close");
    EXPECT_FALSE(PlayGoesOn());
    _game->Press("NewObjectIntroPanel", "Close");
    EXPECT_TRUE(PlayGoesOn());
  }
}

TEST_F(TeachingJourney, AGiftAndItsTutorialKeepThePauseScreenAway) {
  LaunchWith({.level = 6, .hadBoosterGifts = false});
  PressPlay();
  // Pause is called on the panel itself, once before the gift has appeared and once between the
  // gift and its tutorial. In both gaps nothing covers the board yet, but the request has to be
  // dropped. After the tutorial the button works again.
  Shown<GamePanel>().Pause();
  AwaitPanel("UnlockBoosterPanel");
  _game->Press("UnlockBoosterPanel", "Claim");
  Shown<GamePanel>().Pause();
  AwaitPanel("TutorialPanel");
  EXPECT_THAT(State().panels, UnorderedElementsAre("GamePanel", "TutorialPanel"));

  _game->Press("TutorialPanel", "HintButton");
  AwaitGone("TutorialPanel");
  _game->Press("GamePanel", "Pause");
  AwaitPanel("PausePanel");
}

// A pop-up that cannot be made or set up must not leave the level paused and the game panel deaf.
TEST_F(TeachingJourney, APopUpThatCannotBeMadeGivesThePlayBack) {
  // Replaces the booster data with an empty set, so a gift or an offer finds no entry for its
  // booster.
  const auto noBoosters = [] {
    Catalogue::Add<BoosterDataSO>(BoosterDataSO::PATH, [] { return BoosterDataSO{}; });
  };
  const struct {
    SavedGame save;
    std::function<void()> spoil;
    const char* button;
    const char* next;
    const char* nextPanel;
  } cases[] = {{{.level = 6, .hadBoosterGifts = false}, noBoosters, nullptr, "Pause", "PausePanel"},
               {{.level = 13}, noBoosters, "HintButton", "Pause", "PausePanel"},
               {{.level = 13}, [] { Catalogue::Remove("PausePanel"); }, "Pause", "HintButton", OFFER}};
  // The damage is done after the launch and before play starts. A null button means that the
  // pop-up comes by itself, as the gift does. Afterwards taps must be accepted, the failure must
  // have been reported, and a different panel must still open from the game panel.
  for (const auto& [save, spoil, button, next, nextPanel] : cases) {
    SCOPED_TRACE(next);
    LaunchWith(save);
    spoil();
    PressPlay();
    AwaitUncovered();
    if (button) _game->Press("GamePanel", button);
    EXPECT_TRUE(PlayGoesOn());
    EXPECT_THAT(TakeFailures(), Not(IsEmpty()));

    _game->Press("GamePanel", next);
    AwaitPanel(nextPanel);
  }
}

TEST_F(TeachingJourney, TheFirstTutorialLeavesThePauseScreenItsPause) {
  LaunchWith({.level = 1});
  _game->Press("GamePanel", "Pause");
  AwaitPanel("TutorialPanel");
  // A lower sibling index is drawn earlier, so the tutorial that arrives late lies beneath the
  // pause panel.
  EXPECT_LT(Shown<TutorialPanel>().GetObject().SiblingIndex(),
            Shown<PausePanel>().GetObject().SiblingIndex());
  // Closed in code, as the pause panel lies on top. Its end must not lift a pause that belongs to
  // the other panel.
  Shown<TutorialPanel>().Close();
  EXPECT_FALSE(PlayGoesOn());

  _game->Press("PausePanel", "Close");
  EXPECT_TRUE(PlayGoesOn());
}

TEST_F(TeachingJourney, ATutorialThatIsStillWaitingGoesWithItsPlay) {
  Launch();
  _game->Until("GamePanel");
  // Starts the level again while the tutorial of the first play is still due. If that one were not
  // dropped with its play, two tutorials would be listed three seconds later.
  ASSERT_TRUE(CommonAction::Play(1));
  _game->Wait(3s);
  EXPECT_THAT(State().panels, UnorderedElementsAre("GamePanel", "TutorialPanel"));
}

TEST_F(TeachingJourney, TheCatalogueFindsABoosterByItsConfiguredLevel) {
  LaunchWith({.level = 2, .config = {{"level_unlock_ruler", "9"}}});
  const auto boosters = Catalogue::Require<BoosterDataSO>(BoosterDataSO::PATH);
  // With the ruler moved to level 9, level 6 still finds the first entry, 9 finds the second, and
  // the ruler's usual level 12 finds none. A resource that is no booster gives null, and a booster
  // without data gives an empty icon.
  EXPECT_EQ(boosters->GetTutorial(6), &boosters->boosterDatas.at(0));
  EXPECT_EQ(boosters->GetTutorial(9), &boosters->boosterDatas.at(1));
  EXPECT_EQ(boosters->GetTutorial(12), nullptr);
  EXPECT_EQ(boosters->GetBoosterData(ResourceType::CoinToken), nullptr);
  EXPECT_FALSE(boosters->GetIcon(BoosterType::Hammer));
}

}  // namespace
}  // namespace Game::MainGame
