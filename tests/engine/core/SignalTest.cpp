/*
 * Checks that a call of a signal gets through whatever its listeners do meanwhile: cancel,
 * subscribe, throw or destroy the signal itself. An observable is checked to tell its value on
 * subscribing and equal values no second time.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/core/Observable.h"
#include "engine/core/Signal.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class SignalTest : public EngineTest {};

TEST_F(SignalTest, ListenersMayComeGoAndFailInTheMiddleOfACall) {
  Signal<> signal;
  std::string calls;
  Subscription first;
  Subscription second;
  first = signal.Subscribe([&] {
    calls += 'a';
    first.Cancel();
    second.Cancel();
    signal.Subscribe({}, [&] { calls += 'd'; });
    throw std::runtime_error("broken");
  });
  second = signal.Subscribe([&] { calls += 'b'; });
  signal.Subscribe({}, [&] { calls += 'c'; });

  signal.Emit();
  signal.Emit();
  // The first call gives "ac": a cancels itself and b, and its throw does not keep c from running.
  // The listener it adds waits for the second call, which gives "cd".
  EXPECT_EQ(calls, "accd");
  EXPECT_THAT(TakeFailures(), ElementsAre("broken"));
}

TEST_F(SignalTest, AListenerMayDestroyTheSignal) {
  auto signal = std::make_unique<Signal<int>>();
  int heard = 0;
  signal->Subscribe({}, [&](int) { signal.reset(); });
  signal->Subscribe({}, [&](int value) { heard = value; });
  signal->Emit(7);
  EXPECT_EQ(heard, 7);
}

TEST_F(SignalTest, AnObservableTellsItsValueAndThenOnlyChanges) {
  Observable<int> value(1);
  std::vector<int> heard;
  value.Subscribe({}, [&](int each) { heard.push_back(each); });
  for (const int next : {1, 2, 2, 3}) value.Set(next);
  EXPECT_THAT(heard, ElementsAre(1, 2, 3));
}

}  // namespace
