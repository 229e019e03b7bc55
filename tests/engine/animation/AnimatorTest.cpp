/*
 * Drives an Animator through a small machine that leads from Open by way of Idle and Dance to
 * Close. Apart from Idle, each state rests for a second and then raises an event, which the
 * fixture records. The tests set integers and triggers, let time pass with RunFor, and judge by
 * the recorded events and the current state.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace {

class AnimatorTest : public EngineTest {
 protected:
  void Build(Object& root) {
    auto& animator = root.Add<Animator>();
    const auto announced = [&animator](std::string event) {
      // The motion is made when this function is called, by which time the parameter of the outer
      // one has gone, so the event's name is captured by copy.
      return [&animator, event] { return Motion::Sequence({Motion::Rest(1s), animator.Event(event)}); };
    };
    animator.AddState("Open", announced("Opened"));
    animator.AddState("Idle");
    animator.AddState("Dance", announced("Danced"));
    animator.AddState("Close", announced("Closed"));
    animator.AddTransition({.from = "Open", .to = "Idle", .atEnd = true});
    animator.AddTransition({.from = "Idle", .to = "Dance", .when = {{"mood", 2}}});
    animator.AddTransition({.from = "Dance", .to = "Close", .trigger = "Close"});
    animator.onEvent.Subscribe(root.WhileAlive(), [this, &root](const std::string& event) {
      _events.push_back(event);
      if (event == "Closed") root.SetActive(false);
    });
  }

  // Members are built in this order: the list must exist before the object whose events are added
  // to it, and the object before the reference to its animator.
  std::vector<std::string> _events;
  Object& _root = Object::Create("Overlay", [this](Object& root) { Build(root); });
  Animator& _animator = _root.Get<Animator>();
};

TEST_F(AnimatorTest, TransitionsWaitForTheirConditionsAndEndTheMotionTheyLeave) {
  // Close leads out of Dance alone, so this trigger has to wait through Open and Idle.
  _animator.SetTrigger("Close");
  _animator.SetInteger("mood", 1);
  RunFor(900ms);
  EXPECT_EQ(_animator.State(), "Open");
  RunFor(1s);
  EXPECT_EQ(_animator.State(), "Idle");

  _animator.SetInteger("mood", 2);
  RunFor(2s);
  // The waiting trigger ends Dance before its second is over, so "Danced" is missing.
  EXPECT_EQ(_events, (std::vector<std::string>{"Opened", "Closed"}));
  EXPECT_FALSE(_root.IsActiveSelf());
}

TEST_F(AnimatorTest, ItBeginsAfreshWhenEnabledAgainAndKeepsItsIntegers) {
  _animator.SetInteger("mood", 2);
  // Disabling drops this trigger. Had it been kept, Dance would be left at once and "Danced" would
  // not be heard below.
  _animator.SetTrigger("Close");
  _root.SetActive(false);
  RunFor(2s);
  EXPECT_TRUE(_events.empty());

  _root.SetActive(true);
  RunFor(3s);
  EXPECT_EQ(_events, (std::vector<std::string>{"Opened", "Danced"}));
}

// One from any state passes over the state it leads to, and its trigger takes it there once.
TEST_F(AnimatorTest, ATransitionFromAnyStateSparesItsOwnStateAndUsesUpItsTrigger) {
  _animator.AddTransition({.to = "Open", .trigger = "Again"});
  RunFor(500ms);
  // The animator is still in Open, the very state that the transition leads to, so the trigger
  // waits until Idle is reached at about one second.
  _animator.SetTrigger("Again");
  RunFor(700ms);
  EXPECT_EQ(_events, (std::vector<std::string>{"Opened"}));
  RunFor(2s);
  // The second Open ends at about two seconds. A trigger that was not used up would have led to a
  // third by now.
  EXPECT_EQ(_events, (std::vector<std::string>{"Opened", "Opened"}));
  EXPECT_EQ(_animator.State(), "Idle");
}

TEST_F(AnimatorTest, ATransitionToAStateItLacksIsRefusedWhenAdded) {
  EXPECT_THAT([this] { _animator.AddTransition({.to = "Nowhere"}); },
              testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("\"Nowhere\"")));
  RunFor(2s);
  // The refused transition had no condition and no starting state, yet the machine still runs as
  // before.
  EXPECT_EQ(_animator.State(), "Idle");
}

}  // namespace
