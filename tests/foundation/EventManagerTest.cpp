/*
 * Checks the order, nesting, consuming and removal of event listeners. Listeners append a
 * character to one shared string, so the string shows who ran and in what order. Raise returns
 * true if a listener consumed the event, and false if none did or if the event had to wait.
 */
#include <gmock/gmock.h>

#include "foundation/patterns/EventManager.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

struct Knock : IEvent {
  int count = 0;
};

struct Ring : IEvent {
  char mark = 0;
};

struct Ear {
  void OnKnock(const Knock&) { heard += name; }
  void OnAnyKnock() { heard += '*'; }

  std::string& heard;
  char name;
};

class EventManagerTest : public EngineTest {
 protected:
  void Listen(char name, float priority = 0, CancellationToken token = {}) {
    EventManager::SubscribeTo<Knock>(token, [this, name] { _heard += name; }, priority);
  }

  std::string KnockOnce() {
    EventManager::Raise(Knock{});
    // Taking the string empties it, so the next knock is judged by itself.
    return std::exchange(_heard, {});
  }

  std::string _heard;
};

TEST_F(EventManagerTest, ListenersRunByPriorityAndThenInOrder) {
  Listen('a');
  Listen('z', -1);
  Listen('b');
  Listen('!', 1);
  Listen('c');
  // The higher priority runs first, and equal ones keep the order of subscription.
  EXPECT_EQ(KnockOnce(), "!abcz");
}

TEST_F(EventManagerTest, EventsRaisedByListenersWaitTheirTurn) {
  EventManager::SubscribeTo<Knock>({}, [] {
    // A dispatch is under way, so the event is queued and nobody can have consumed it yet.
    EXPECT_FALSE(EventManager::Raise(Ring{.mark = '1'}));
    EventManager::Raise(Ring{.mark = '2'});
  });
  Listen('a');
  EventManager::SubscribeTo<Ring>({}, [&](const Ring& ring) {
    // Ring 3 is queued behind ring 2, which was already waiting.
    if (ring.mark == '1') EventManager::Raise(Ring{.mark = '3'});
    _heard += ring.mark;
  });
  EXPECT_EQ(KnockOnce(), "a123");
}

TEST_F(EventManagerTest, ListenersShareACopyAndMayConsumeIt) {
  EventManager::SubscribeTo<Knock>({}, [](Knock& knock) { ++knock.count; });
  EventManager::SubscribeTo<Knock>({}, [](Knock knock) {
    // The first listener has raised the shared copy from 1 to 2, and consuming it keeps the third
    // from running.
    if (knock.count == 2) EventManager::Bus().ConsumeCurrentEvent();
  });
  Listen('a');
  Knock knock{.count = 1};
  EXPECT_TRUE(EventManager::Raise(knock));
  EXPECT_EQ(knock.count, 1);
  EXPECT_EQ(_heard, "");
  EXPECT_FALSE(EventManager::Raise(Knock{}));
  EXPECT_EQ(_heard, "a");
}

TEST_F(EventManagerTest, AFailingListenerStopsNobody) {
  EventManager::SubscribeTo<Knock>({}, [] { throw std::runtime_error("deaf"); });
  Listen('a');
  EXPECT_EQ(KnockOnce(), "a");
  EXPECT_THAT(TakeFailures(), testing::ElementsAre(testing::HasSubstr("deaf")));
}

TEST_F(EventManagerTest, ChangesDuringADispatchTakeEffectAtOnce) {
  Ear removed{_heard, 'x'};
  CancellationSource life;
  EventManager::SubscribeTo<Knock>(life.Token(), [&] {
    life.Cancel();
    EventManager::UnsubscribeFrom(&removed, &Ear::OnKnock);
    Listen('b');
    // This one belongs before the listener now running, so it is first heard at the next knock,
    // while b still joins this one.
    Listen('!', 1);
  });
  EventManager::SubscribeTo({}, &removed, &Ear::OnKnock);
  Listen('y', 0, life.Token());
  Listen('a');
  EXPECT_EQ(KnockOnce(), "ab");
  EXPECT_EQ(KnockOnce(), "!ab");
}

TEST_F(EventManagerTest, UnsubscribingRemovesEveryEntryOfThatMethodOnThatObject) {
  Ear a{_heard, 'a'};
  Ear b{_heard, 'b'};
  for (Ear* ear : {&a, &b, &a}) EventManager::SubscribeTo({}, ear, &Ear::OnKnock);
  EventManager::SubscribeTo<Knock>({}, &a, &Ear::OnAnyKnock);
  EXPECT_EQ(KnockOnce(), "aba*");
  EventManager::UnsubscribeFrom(&a, &Ear::OnKnock);
  EXPECT_EQ(KnockOnce(), "b*");
}

}  // namespace
}  // namespace Game
