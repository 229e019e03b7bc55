/*
 * Follows rewards from their text form to the records and then onto the screen. The first fixture
 * parses, heaps, grants and spends, and keeps the announced events as lines of text so that order
 * and content can be compared at once. The second adds a canvas, a panel manager and recorded
 * audio, and checks counters, flying coins, the reward panel and the confetti pool. Much of the
 * screen work spans several frames, so these tests run frames before they look.
 */
#include <gmock/gmock.h>

#include "ads_analytics/advertisement/AdManager.h"
#include "content/Content.h"
#include "content/rewards/RewardTemplates.h"
#include "data/database/DatabaseManager.h"
#include "data/database/ItemTable.h"
#include "data/records/ResourceData.h"
#include "data/records/ResourceEvents.h"
#include "engine/assets/Catalogue.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/patterns/EventManager.h"
#include "foundation/pool/ObjectSpawner.h"
#include "foundation/pool/PoolHandler.h"
#include "shell/effects/Confetti.h"
#include "shell/panels/Key.h"
#include "shell/panels/PanelManager.h"
#include "shell/rewards/ItemEntityExtension.h"
#include "shell/rewards/PurchaseHandler.h"
#include "shell/rewards/ResourceCollectorPanel.h"
#include "shell/rewards/ResourceView.h"
#include "shell/rewards/RewardHandler.h"
#include "shell/rewards/RewardPanel.h"
#include "support/EngineTest.h"
#include "support/RecordingAudio.h"

namespace Game::MainGame {
namespace {

using enum Enum::ResourceType;
using namespace RewardHandler;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// Turns a parse result into comparable lines: "no list" for an absent list and "-" for an empty
// entry, two cases that the parser keeps apart. The description is joined on without a space, so a
// blank before it comes from the parsed text.
Texts Describe(const std::optional<RewardList>& rewards) {
  if (!rewards) return {"no list"};
  Texts texts;
  for (const auto& reward : *rewards)
    texts.push_back(reward ? reward->ToString() + reward->description : "-");
  return texts;
}

// Fetches the record on each call, so it can be used after a relaunch.
int Held(Enum::ResourceType type) { return PlayerSave::Get<ResourceData>().Get(type); }

void GrantCoins(int amount) { GrantReward("source", "group", CoinToken, amount); }

class RewardsTest : public EngineTest {
 protected:
  // The item table is loaded first, as rewards refer to items.
  RewardsTest() {
    auto& database = Service::Database::DatabaseManager::Instance();
    database.RegisterTable<Service::Database::ItemTable>();
    database.PreloadDatabase();
    EventManager::SubscribeTo<Tracker::ResourceEarnEvent>({}, [this](const auto& e) {
      _events.push_back(
          fmt::format("earn {} {} {} {}", EnumName(e.resourceType), e.value, e.source, e.group));
    });
    EventManager::SubscribeTo<Tracker::ResourceSpendEvent>({}, [this](const auto& e) {
      _events.push_back(fmt::format("spend {} {} {}", EnumName(e.resourceType), e.value, e.spendOnItem));
    });
  }

  Texts _events;
};

TEST_F(RewardsTest, ParsesRewardStrings) {
  // Entries are split at semicolons and the last piece is dropped if empty, so ";" gives one empty
  // entry, not two. The fields are item, amount, display type by name or number, and description;
  // anything after that is ignored. A negative amount passes, and an unknown item is kept with an
  // empty name.
  const std::pair<const char*, Texts> cases[] = {
      {"", {"no list"}},
      {";", {"-"}},
      {"CoinToken, -5 ;", {"CoinToken -5 None"}},
      {"CoinToken,5;;", {"CoinToken 5 None", "-"}},
      {"CoinToken,5,Hidden;;HintToken,1,2", {"CoinToken 5 Hidden", "-", "HintToken 1 Hidden"}},
      {"HintToken,1,Minimize, A gift,ignored", {"HintToken 1 Minimize A gift"}},
      {"Biscuit,7", {" 7 None"}}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(Describe(GetRewards(text)), expected) << text;

  // The overload that takes a list drops empty entries and keeps the order.
  EXPECT_THAT(Describe(GetRewards({Reward{HintToken, 2}, std::nullopt, Reward{CoinToken, 9}})),
              ElementsAre("HintToken 2 None", "CoinToken 9 None"));
}

TEST_F(RewardsTest, OneBadEntryFailsTheParseAndLeavesNothingForTheNext) {
  // In turn: no amount, no number, one more than an int can hold, an empty display type, one in
  // the wrong case, and a number out of range.
  for (const std::string entry : {"CoinToken", "CoinToken,five", "CoinToken,2147483648", "CoinToken,1,",
                                  "CoinToken,1,hidden", "CoinToken,1,7"}) {
    // A good entry stands before the bad one. It must not turn up in the next parse, so a failure
    // has to leave no half-filled list behind.
    EXPECT_THROW(GetRewards("RulerToken,3;" + entry), std::invalid_argument) << entry;
    EXPECT_THAT(Describe(GetRewards("HintToken,1")), ElementsAre("HintToken 1 None"));
  }
}

TEST_F(RewardsTest, HeapsRewardsOfOneItemIntoTheFirst) {
  // The two coin entries become 5 + 7 = 12 in the place of the first and keep its Minimize; the
  // empty entry disappears.
  EXPECT_THAT(Describe(Heap(GetRewards("CoinToken,5,Minimize;;HintToken,1;CoinToken,7"))),
              ElementsAre("CoinToken 12 Minimize", "HintToken 1 None"));
  // The sum is capped at each step: 2147483000 + 1000 stops at 2147483647, and -5 then gives
  // 2147483642. Capping only the final total would give 2147483647.
  EXPECT_THAT(Describe(Heap(GetRewards("CoinToken,2147483000;CoinToken,1000;CoinToken,-5"))),
              ElementsAre("CoinToken 2147483642 None"));
  EXPECT_FALSE(Heap(std::nullopt));
}

TEST_F(RewardsTest, GrantsAreAnnouncedAndSaved) {
  GrantReward("win", "ads", LiveToken, 1);
  // An absent list is accepted and announces nothing.
  GrantRewards("gift", "free", std::nullopt);
  GrantRewards("gift", "free", GetRewards("HintToken,2;;RulerToken,1"));
  EXPECT_THAT(_events, ElementsAre("earn LiveToken 1 win ads", "earn HintToken 2 gift free",
                                   "earn RulerToken 1 gift free"));
  Relaunch();
  // Granted between two relaunches, so coins are added to records that were read back, and the
  // earlier hint and ruler have to survive both.
  GrantCoins(40);
  Relaunch();
  // The life was announced above, but its count reads 0.
  EXPECT_THAT((std::vector{Held(HintToken), Held(RulerToken), Held(LiveToken), Held(CoinToken)}),
              ElementsAre(2, 1, 0, 40));
}

TEST_F(RewardsTest, EveryRemoveAdTokenTurnsAdvertisementsOff) {
  std::vector<bool> states;
  const Subscription listening = Modules::Advertisement::AdManager::Instance().onAdStateChanged.Subscribe(
      [&](bool on) { states.push_back(on); });
  GrantCoins(1);
  GrantRewards("shop", "paid", GetRewards("RemoveAdToken,1;RemoveAdToken,1"));
  // The coin causes no call, while two tokens in one list cause two, both with the state off.
  EXPECT_THAT(states, ElementsAre(false, false));
  EXPECT_EQ(Logged("RemoveAd Token Recive"), 2);
}

TEST_F(RewardsTest, SpendsUpToTheBalanceAndNoMore) {
  GrantCoins(300);
  // Forgets the earning above, so that the check further down sees spending alone.
  _events.clear();
  EXPECT_FALSE(PurchaseHandler::Purchase(CoinToken, 301, "revive"));
  EXPECT_FALSE(PurchaseHandler::CanPurchase(HintToken, 1, "hint"));
  EXPECT_EQ(Held(CoinToken), 300);
  EXPECT_TRUE(PurchaseHandler::Purchase(CoinToken, 300, "revive"));
  // A single line: the refused purchase took nothing and announced nothing.
  EXPECT_THAT(_events, ElementsAre("spend CoinToken 300 revive"));
  Relaunch();
  EXPECT_EQ(Held(CoinToken), 0);
}

class RewardScreenTest : public RewardsTest {
 protected:
  RewardScreenTest() {
    RegisterContent();
    _canvas = Object::Create("Canvas", [](Object& root) {
      root.Add<Canvas>();
      root.Add<PanelManager>();
      // The right side of an assignment is evaluated first, so the source is added before the
      // manager.
      root.Add<AudioManager>()._sfxSource = root.Add<AudioSource>();
    });
    RunFor(1s);
  }

  ResourceView& AddCounter(std::function<void(ResourceView&)> adjust = [](ResourceView&) {}) {
    Object& screen = _canvas->AddChild("Screen", [=](Object& root) {
      // The adjustment runs while the object is still being built, so a counter has its settings
      // before it is first shown.
      adjust(AddCoinCounter(theme::Place(root).Stretch())
                 .At(theme::TOP, {300, -120})
                 .GetObject()
                 .Get<ResourceView>());
    });
    // Searches all children, because a counter with disableIfEmpty may already have switched
    // itself off.
    return *screen.FindInChildren<ResourceView>(Object::Search::All);
  }

  // Whether the label leaves its place in that time. It has to be back by the end.
  bool Shakes(const ResourceView& counter, int frames = 20) {
    const Object& label = counter.text->GetObject();
    const Vec2 rest = label.LocalPosition();
    bool moved = false;
    // Runs all the frames even after a movement is seen, so the caller knows how much time has
    // passed and the label can come to rest.
    for (int i = 0; i < frames; ++i) {
      RunFrames();
      moved |= label.LocalPosition() != rest;
    }
    EXPECT_EQ(label.LocalPosition(), rest);
    return moved;
  }

  Handle<ResourceCollectorPanel> OpenCollector() {
    const auto panel = Await(PanelManager::CreateAsync<ResourceCollectorPanel>("ResourceCollectorPanel"));
    panel->Show();
    return panel;
  }

  RewardPoolHandler& ShowRewards(std::string_view rewards) {
    const auto panel = Await(PanelManager::CreateAsync<RewardPanel>(Key::REWARD_PANEL));
    // The list is dereferenced unchecked, so the text must not be empty, for which GetRewards
    // gives no list.
    panel->SetUp(*GetRewards(rewards));
    RunFrames(2);
    return *panel->_rewardPool;
  }

  static Texts ShownTexts(const Component& root) {
    Texts texts;
    for (const Text* text : root.GetObject().FindAllInChildren<Text>()) texts.emplace_back(text->GetText());
    return texts;
  }

  RecordingAudio& _audio = RecordingAudio::Install();
  Handle<Object> _canvas;
};

TEST_F(RewardScreenTest, CounterFollowsItsResourceAndShakesAtMostOnceInAWhile) {
  ResourceView& counter = AddCounter();
  EXPECT_THAT(ShownTexts(counter), ElementsAre("0"));
  EXPECT_TRUE(Shakes(counter));

  GrantReward("source", "group", HintToken, 3);
  // A grant of another resource leaves the counter still.
  EXPECT_FALSE(Shakes(counter));

  GrantCoins(40);
  // Watches only 8 frames, so the next grant falls soon after this shake. The number must still
  // follow at once to 42, but without a second shake.
  EXPECT_TRUE(Shakes(counter, 8));
  GrantCoins(2);
  EXPECT_THAT(ShownTexts(counter), ElementsAre("42"));
  EXPECT_FALSE(Shakes(counter));
}

TEST_F(RewardScreenTest, EmptyCounterOffersMoreOrHides) {
  ResourceView& offering = AddCounter([](ResourceView& view) {
    view.emptyValue = "+";
    view._addObj = view.GetObject().AddChild("Add");
    view._showAddObjWhenEmpty = true;
  });
  ResourceView& hiding = AddCounter([](ResourceView& view) { view.disableIfEmpty = true; });
  EXPECT_THAT(ShownTexts(offering), ElementsAre("+"));
  EXPECT_TRUE(offering.CanClick());

  GrantCoins(5);
  EXPECT_FALSE(offering.CanClick());
  // The grant alone does not bring a hidden counter back. When something else activates it, it
  // shows the amount gained in the meantime.
  EXPECT_FALSE(hiding.GetObject().IsActiveSelf());
  hiding.GetObject().SetActive(true);
  EXPECT_TRUE(hiding.GetObject().IsActiveSelf());
  EXPECT_THAT(ShownTexts(hiding), ElementsAre("5"));
}

TEST_F(RewardScreenTest, TheCounterEnabledLastTellsTheRaiserWhereToFly) {
  AddCounter();
  RunFrames();
  // Of two counters enabled in the same frame, the first is expected to answer. The counter from
  // an earlier frame gives way to it.
  const ResourceView& newest = AddCounter();
  AddCounter();
  RunFrames();
  // Shows hints, so it must not answer for coins although it came last.
  AddCounter([](ResourceView& view) { view.type = HintToken; });

  const RewardEvent event(CoinToken);
  EventManager::Raise(event);
  // Raise hands the answer back inside the event, as the icon that the coins should fly to.
  EXPECT_EQ(event.targetView.Get(), &newest._iconImg->GetObject());
}

TEST_F(RewardScreenTest, CoinsFlyFromTheButtonAndAreGrantedWhenTheLastArrives) {
  const auto button = theme::Box(*_canvas, "Button").At(theme::BOTTOM_LEFT, {300, 400});
  RectTransform& target = RectOf(*AddCounter()._iconImg);
  const Vec2 goal = target.GetObject().Position();
  const auto panel = OpenCollector();
  // Forty coins are claimed but ten objects fly, so the amount and the number of pictures are
  // independent.
  const Task<> claim = panel->ClaimReward(CoinToken, 40, 10, button, target, "win", "free");

  const auto coins = panel->GetObject().FindAllInChildren<ResourceCollectObject>();
  ASSERT_EQ(coins.size(), 10u);
  for (const auto* coin : coins) {
    EXPECT_LT(glm::distance(coin->GetObject().Position(), button.GetObject().Position()), 120);
  }
  // Runs at the moment of the grant and finds each coin within 1 of the goal, so the balance
  // cannot rise while coins are still in the air.
  const Subscription granting = PlayerSave::Get<ResourceData>().onUpdated.Subscribe([&](auto&&...) {
    for (const auto* coin : coins) EXPECT_LT(glm::distance(coin->GetObject().Position(), goal), 1);
  });
  Await(claim);
  // One event for the whole 40, not one for each flying coin.
  EXPECT_THAT(_events, ElementsAre("earn CoinToken 40 win free"));
  EXPECT_FALSE(panel);
}

TEST_F(RewardScreenTest, ClaimWithoutAnIconFailsUnlessNothingFlies) {
  const auto panel = OpenCollector();
  // Three objects should fly but there is no icon for them. The claim fails before granting, so
  // the panel can be used again below.
  EXPECT_THROW(Await(panel->ClaimReward(SkipToken, 1, 3, nullptr, nullptr, "a", "b")), std::invalid_argument);
  EXPECT_THAT(_events, IsEmpty());

  // With nothing to fly no icon is needed, and the claim is complete as soon as the call returns.
  EXPECT_TRUE(panel->ClaimReward(SkipToken, 1, 0, nullptr, nullptr, "a", "b").HasSucceeded());
  EXPECT_EQ(Held(SkipToken), 1);
  RunFrames();
  EXPECT_FALSE(panel);
}

TEST_F(RewardScreenTest, PanelListsTheVisibleRewardsWithPlusSignsAndConfetti) {
  RewardPoolHandler& list = ShowRewards("CoinToken,40,None,Bonus;RulerToken,1,Hidden;HintToken,2");
  const auto shownCount = [&] {
    return list.GetObject().FindAllInChildren<Modules::Pool::PoolComponent>().size();
  };
  EXPECT_EQ(shownCount(), 4u);
  EXPECT_THAT(ShownTexts(*list.GetSlot(0)), ElementsAre(testing::_, "×40", "Bonus"));
  // The hidden ruler takes no slot, so the hint comes second. Without a description of its own it
  // shows that of the item.
  EXPECT_THAT(ShownTexts(*list.GetSlot(1)), ElementsAre("Finds a snake that is free to leave.", "×2"));
  EXPECT_EQ(list.GetSlot(2), nullptr);
  EXPECT_EQ(list.GetSlot(0)->_iconImg->GetSprite(), Sprite("ui/coin_pile"));
  EXPECT_EQ(_audio.TimesPlayed("confetti"), 1);

  list.SetUp(*GetRewards("HintToken,1;CoinToken,1"));
  RunFrames();
  // Setting the list up again replaces what was there, as the count falls to 3.
  EXPECT_EQ(shownCount(), 3u);
}

TEST_F(RewardScreenTest, SlotFormatsItsValue) {
  RewardSlot& slot = *ShowRewards("HintToken,1,Minimize").GetSlot(0);
  // The number is hidden for Minimize and also for a plain amount of 1. The slot is reused below,
  // so an amount of 2 has to bring it back.
  EXPECT_FALSE(slot._valueText->GetObject().IsActiveSelf());
  slot.SetUp(GetReward("HintToken", 1));
  EXPECT_FALSE(slot._valueText->GetObject().IsActiveSelf());
  slot.SetUp(GetReward("HintToken", 2));
  EXPECT_TRUE(slot._valueText->GetObject().IsActiveSelf());

  RewardEntity lives{.value = 90};
  lives.item.resourceType = LivePackToken;
  slot.SetUp(lives);
  // A pack of lives shows its 90 as a time, "1h", and not as "×90". The first text is empty
  // because this entity was built by hand.
  EXPECT_THAT(ShownTexts(slot), ElementsAre("", "1h"));
}

TEST_F(RewardScreenTest, SlotGoesWithoutAnIconThatFailsOrComesTooLate) {
  // Puts a loader that throws in place of the ruler's icon. The slot must survive it, log the
  // reason and switch its image off.
  Catalogue::Add<Sprite>("ui/ruler", []() -> Sprite { throw std::runtime_error("torn"); });
  RewardSlot& slot = *ShowRewards("RulerToken,1").GetSlot(0);
  EXPECT_EQ(Logged("Failed to load icon: ui/ruler, Error: torn"), 1);
  EXPECT_FALSE(slot._iconImg->IsEnabled());

  const RewardEntity hint = GetReward("HintToken", 1);
  // Loaded beforehand so that there is something to compare with.
  const Sprite bulb = Await(ItemEntityExtension::LoadBigIcon(hint.item));
  slot.SetUp(GetReward("CoinToken", 1));
  // Follows at once, while the coin's icon may still be loading. That icon must not replace the
  // bulb when it arrives late.
  slot.SetUp(hint);
  RunFrames(2);
  EXPECT_EQ(slot._iconImg->GetSprite(), bulb);
  slot.Hide();
  EXPECT_FALSE(slot._iconImg->GetSprite());
}

TEST_F(RewardScreenTest, ConfettiPlaysBeforeTheCameraAndGoesBackToItsPool) {
  Object::Create("Camera").Add<Camera>().GetObject().SetPosition({3, 4});
  const Handle<Confetti> confetti = Await(Confetti::Create());
  EXPECT_EQ(confetti->GetObject().Position(), Vec2(3, 4));
  RunFor(confetti->_ps->Duration() - 100ms);
  EXPECT_TRUE(confetti->IsUsing());
  // Runs from 100ms before the end to 100ms after it, so the effect must have stopped by itself
  // and been switched off.
  RunFor(200ms);
  EXPECT_FALSE(confetti->GetObject().IsActiveSelf());

  // The same object comes back, so it was pooled and not destroyed.
  EXPECT_EQ(Await(Confetti::Create()), confetti);
  EXPECT_TRUE(confetti->IsUsing());
  // A level start clears the pools while the stop is still to come.
  ObjectSpawner::ClearAll();
  // Passes the time of the pending stop, which then finds its object gone and must do no harm.
  RunFor(5s);
  EXPECT_FALSE(confetti);
}

TEST_F(RewardScreenTest, EffectFollowsItsTargetUntilItHasPlayedOut) {
  const Handle<Confetti> effect = Await(Confetti::Create());
  Object& object = effect->GetObject();
  Object& target = Object::Create("Target");
  target.SetPosition({1, 0});
  effect->SetParent(target).SetRotation(30);
  object.SetLocalScale(2);
  target.SetPosition({6, 5});
  RunFrames();
  // The effect keeps the offset it had when attached: it stood at (0, 0) with the target at (1,
  // 0), so the target at (6, 5) puts it at (5, 5).
  EXPECT_EQ(object.Position(), Vec2(5, 5));

  RunFor(5s);
  EXPECT_FALSE(object.IsActiveSelf());
  // Scale and rotation are put back on return to the pool, or the next user would inherit them.
  EXPECT_EQ(object.LocalScale(), Vec2(1));
  EXPECT_EQ(object.LocalRotation(), 0);
}

}  // namespace
}  // namespace Game::MainGame
