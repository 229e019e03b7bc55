/*
 * Checks the helpers that decide what happens when a task fails or is cancelled. Recover and
 * Settle turn a failure into a fallback or a sign of failure and write it to the log, while
 * UndoOnFailure and Finally run a step of their own and pass the outcome on. The tests feed them
 * tasks that succeed, fail or are cancelled, then compare results, log lines and the failures
 * gathered by TakeFailures. Taking the failures also empties the list for the next check.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/core/CompletionSource.h"
#include "engine/core/Recover.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Level = Log::Level;

class RecoverTest : public EngineTest {
 protected:
  RecoverTest() {
    Log::Listen(_listening.Token(), [this](Level level, const std::string& line) {
      // The level is put in front as a number, so that comparing lines compares their levels too.
      // Line builds the expected text in the same form.
      if (level != Level::Info) _lines.push_back(fmt::format("{} {}", static_cast<int>(level), line));
    });
  }

  static std::string Line(Level level, std::string text) {
    return fmt::format("{} {}", static_cast<int>(level), text);
  }

  // The hardest case for a guard: the exception in flight is not its own.
  void EndRunWhileAnExceptionUnwinds() {
    struct EndRun {
      std::optional<Engine>& engine;
      ~EndRun() { engine.reset(); }
    };
    try {
      // Its destructor runs between the throw and the catch, so the engine is taken down at just
      // that moment.
      const EndRun endRun{_engine};
      throw std::runtime_error("unwinding");
    } catch (const std::runtime_error&) {
    }
  }

  CancellationSource _listening;
  std::vector<std::string> _lines;
};

struct OtherFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Ends on the next frame with 5, or with the error.
Task<int> Five(std::exception_ptr error) {
  // Waiting first means that the error is thrown when the task is resumed, not while Five is being
  // called.
  co_await NextFrame();
  if (error) std::rethrow_exception(error);
  co_return 5;
}

Task<> Nothing(std::exception_ptr error) { co_await Five(std::move(error)); }

const auto BROKEN = std::make_exception_ptr(std::runtime_error("broken"));
const auto CANCELLED = std::make_exception_ptr(Cancelled());

TEST_F(RecoverTest, AFailureIsWrittenAndFallsBackAndACancellationGoesOnUnwritten) {
  struct Case {
    // A function rather than a task, so that each case starts only when its turn comes and writes
    // no lines into another's.
    std::function<Task<int>()> run;
    int result;
    std::vector<std::string> lines;
  };
  // The context comes before the message, or stands alone when the message is left out. An empty
  // report writes at the Exception level, and one without a level writes nothing. Settle differs
  // from Recover in answering a cancellation with the fallback as well, again without a line.
  const std::vector<Case> cases{
      {[] { return Recover(Five(BROKEN), {.level = Level::Error, .context = "Lost: "}, 7); },
       7,
       {Line(Level::Error, "Lost: broken")}},
      {[] {
         return Recover(Five(BROKEN), {.level = Level::Alert, .context = "Lost", .withMessage = false}, 7);
       },
       7,
       {Line(Level::Alert, "Lost")}},
      {[] { return Recover(Five(BROKEN), {}, 7); }, 7, {Line(Level::Exception, "broken")}},
      {[] { return Recover(Five(BROKEN), {.level = std::nullopt}, 7); }, 7, {}},
      {[] { return Recover(Five(nullptr), {.level = Level::Error}, 7); }, 5, {}},
      {[] { return Settle(Five(CANCELLED), {.level = Level::Alert}, 7); }, 7, {}},
      {[] { return Settle(Five(BROKEN), {.level = Level::Alert}, 7); }, 7, {Line(Level::Alert, "broken")}},
  };
  for (const Case& testCase : cases) {
    EXPECT_EQ(Await(testCase.run()), testCase.result);
    EXPECT_EQ(_lines, testCase.lines);
    _lines.clear();
  }
  // Several cases failed, but just the one written at the Exception level is gathered here.
  EXPECT_THAT(TakeFailures(), ElementsAre("broken"));

  // Recover passes a cancellation on even though a fallback was given.
  EXPECT_THROW(Await(Recover(Five(CANCELLED), {.level = Level::Error}, 7)), Cancelled);
  EXPECT_THROW(Await(Recover(Nothing(CANCELLED), {})), Cancelled);
  // With a type named, other failures go on to the caller: a plain runtime_error is not an
  // OtherFailure, so it is neither written nor replaced.
  EXPECT_THROW(Await(Recover<OtherFailure>(Five(BROKEN), {.level = Level::Error}, 7)), std::runtime_error);
  EXPECT_THAT(_lines, IsEmpty());
  EXPECT_THAT(TakeFailures(), IsEmpty());
}

TEST_F(RecoverTest, WithoutAFallbackItTellsWhetherTheTaskSucceeded) {
  // Without a fallback, a task with a result gives an optional, and one without a result gives
  // true or false.
  EXPECT_EQ(Await(Recover(Five(nullptr), {})), 5);
  EXPECT_EQ(Await(Recover<OtherFailure>(Five(std::make_exception_ptr(OtherFailure("odd"))), {})),
            std::nullopt);
  EXPECT_TRUE(Await(Recover(Nothing(nullptr), {})));
  EXPECT_FALSE(Await(Settle(Nothing(CANCELLED), {})));
  EXPECT_THAT(TakeFailures(), ElementsAre("odd"));
}

// The message of the failure that a task ended with.
std::string FailureOf(const Task<>& task) {
  try {
    task.Result();
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return "none";
}

TEST_F(RecoverTest, AnUndoRunsOnlyWhenTheStepFailsOrIsCancelledAndTheEndGoesOn) {
  // Each error is paired with the number of undos it should cause. The step given to Finally runs
  // once in all three cases.
  for (const auto& [error, undoes] : {std::pair{std::exception_ptr(), 0}, {BROKEN, 1}, {CANCELLED, 1}}) {
    int undone = 0;
    int after = 0;
    const Task<int> task = UndoOnFailure(Five(error), [&undone] { ++undone; });
    const Task<> finished = Finally(Nothing(error), [&after] { ++after; });
    // Both tasks refer to counters that are local to this round, so they must have ended before it
    // does.
    RunUntil([&] { return task.IsDone() && finished.IsDone(); });
    EXPECT_EQ(undone, undoes);
    EXPECT_EQ(after, 1);
    // Pointers to exceptions are equal when they share one exception object, which is why the
    // errors are constants made once.
    if (error == CANCELLED) {
      EXPECT_THROW(task.Result(), Cancelled);
    } else if (error) {
      EXPECT_THROW(task.Result(), std::runtime_error);
      EXPECT_EQ(FailureOf(finished), "broken");
    } else {
      EXPECT_EQ(task.Result(), 5);
    }
  }
  // The failures went on to the caller, so neither helper reports them as well.
  EXPECT_THAT(TakeFailures(), IsEmpty());

  // An undo that fails is written, and the step's own failure still goes on.
  const Task<> task = UndoOnFailure(Nothing(BROKEN), [] { throw std::runtime_error("undo broken"); });
  RunUntil([&] { return task.IsDone(); });
  EXPECT_EQ(FailureOf(task), "broken");
  // The undo's failure is gathered here, since the task itself still ends with "broken".
  EXPECT_THAT(TakeFailures(), ElementsAre("undo broken"));
}

TEST_F(RecoverTest, AStepThatEndsWhileAnotherFailureUnwindsRunsNoUndo) {
  // Completes the step from a destructor during unwinding, so the step succeeds while an unrelated
  // exception is in flight. A guard that merely asked whether any exception is in flight could
  // take this for a failure and run the undo.
  struct EndsAsItUnwinds {
    const CompletionSource<>& step;
    ~EndsAsItUnwinds() { step.Complete(); }
  };
  int undone = 0;
  const CompletionSource<> step;
  const Task<> task = UndoOnFailure(step.GetTask(), [&undone] { ++undone; });
  try {
    const EndsAsItUnwinds ends{step};
    throw std::runtime_error("elsewhere");
  } catch (const std::runtime_error&) {
  }
  RunUntil([&] { return task.IsDone(); });
  EXPECT_TRUE(task.HasSucceeded());
  EXPECT_EQ(undone, 0);

  // A flow still waiting when the run ends is freed without being resumed, and runs no undo.
  const CompletionSource<> never;
  UndoOnFailure(never.GetTask(), [&undone] { ++undone; }).Forget();
  Finally(never.GetTask(), [&undone] { ++undone; }).Forget();
  // Both flows wait on a step that is not completed, so the end of the run finds them suspended.
  EndRunWhileAnExceptionUnwinds();
  EXPECT_EQ(undone, 0);
  // The engine was reset above, so a new run is started before the fixture ends.
  Relaunch();
}

// A task of a truth value must be given a fallback, so that its own answer cannot read as whether it
// succeeded.
template <class T>
concept GoesOnWithoutAFallback = requires(Task<T> task) {
  // Both calls must compile for the concept to hold, so the assertion below shows that a task of
  // bool is refused by at least one of them.
  Recover(std::move(task), FailureReport{});
  Settle(std::move(task), FailureReport{});
};
static_assert(GoesOnWithoutAFallback<int> && !GoesOnWithoutAFallback<bool>);

}  // namespace
