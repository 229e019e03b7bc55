/*
 * Plays motions frame by frame. Playing one makes a shared State, puts it on the run's list and
 * seeks it to 0 at once; AdvanceAll then moves the listed states on by their clock and drops those
 * that have completed or been killed. The list holds a share of each state, which is why a tween
 * outlives its handles.
 */
#include "engine/tween/Tween.h"

#include <optional>

#include "engine/core/CompletionSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/tween/Motion.h"

struct Tween::Player {
  std::vector<std::shared_ptr<State>> tweens;
};

struct Tween::State : std::enable_shared_from_this<State> {
  enum class Status { Playing, Paused, Completed, Killed };

  State(Motion motion, CancellationToken owner, TweenOptions options)
      : motion(std::move(motion)), owner(owner), options(options) {}

  bool IsUnfinished() const { return status == Status::Playing || status == Status::Paused; }
  bool IsOrphaned() const { return owner.IsCancelled() || options.group.IsCancelled(); }

  void Begin(Status first) {
    status = first;
    // A finished tween can be rewound and has to be listed again, but one that is still listed
    // must not be added twice, or it would advance twice a frame.
    if (!std::exchange(listed, true)) PerRun<Player>().tweens.push_back(shared_from_this());
  }

  void Advance() {
    if (!IsUnfinished()) return;
    // This comes before the check for a pause, so that a paused tween also ends, and releases its
    // waiters, when its owner is cancelled.
    if (IsOrphaned()) return Kill();
    if (status == Status::Paused) return;
    // Frame times that add up to the duration can fall short of it by a rounding error.
    const double next = time + Time::Delta(options.clock);
    if (next >= motion._duration - 1e-6) return Complete();
    if (next > time) SeekTo(next);
  }

  void SeekTo(double next) {
    try {
      // The time moves on before the seek runs, so that a rewind made by a callback inside it is
      // not overwritten afterwards.
      motion._seek(std::exchange(time, next), next);
    } catch (const StaleHandle&) {
      Kill();  // Its setter's target has gone, which ends it as cancelled.
    } catch (...) {
      Log::Exception();
      Kill();
    }
  }

  void Complete() {
    // A callback may let go of the last other reference to this state.
    const auto self = shared_from_this();
    SeekTo(motion._duration);
    if (!IsUnfinished()) return;
    status = Status::Completed;
    // Status and waiters are settled before the callback, which may restart this tween and wait
    // for it anew.
    const auto waiters = std::exchange(completion, std::nullopt);
    if (onComplete) Log::Guarded(onComplete);
    if (waiters) waiters->Complete();
  }

  void Kill() {
    status = Status::Killed;
    if (const auto waiters = std::exchange(completion, std::nullopt)) waiters->Cancel();
  }

  Motion motion;
  CancellationToken owner;
  TweenOptions options;
  Status status = Status::Playing;
  // Negative until the motion has been entered.
  double time = -1;
  bool listed = false;
  std::function<void()> onComplete;
  // Made for the first waiter: most tweens have none.
  std::optional<CompletionSource<>> completion;
};

Tween::Tween(const Motion& motion, CancellationToken owner, TweenOptions options)
    : _state(std::make_shared<State>(motion, owner, options)) {
  // Begin needs a shared owner to exist already, so State's own constructor could not call it. A
  // tween whose owner is already cancelled applies nothing and is killed by the next AdvanceAll.
  _state->Begin(State::Status::Playing);
  if (!_state->IsOrphaned()) _state->SeekTo(0);
}

bool Tween::IsActive() const { return _state && _state->IsUnfinished() && !_state->IsOrphaned(); }

bool Tween::IsPlaying() const { return IsActive() && _state->status == State::Status::Playing; }

void Tween::Kill() const {
  if (_state && _state->IsUnfinished()) _state->Kill();
}

Tween& Tween::Replace(const Motion& motion, CancellationToken owner, TweenOptions options) {
  Kill();
  return *this = motion.Play(owner, options);
}

void Tween::Complete() const {
  if (!IsActive()) return;
  if (std::isinf(_state->motion._duration)) {
    _state->Kill();
  } else {
    _state->Complete();
  }
}

void Tween::Pause() const {
  if (IsActive()) _state->status = State::Status::Paused;
}

void Tween::Resume() const {
  if (IsActive()) _state->status = State::Status::Playing;
}

void Tween::Rewind() const {
  if (!_state || _state->status == State::Status::Killed || _state->IsOrphaned()) return;
  _state->Begin(State::Status::Paused);
  _state->SeekTo(0);
}

void Tween::Restart() const {
  Rewind();
  if (!IsActive()) return;
  Resume();
  // Rewinding does not enter the motion, so it is entered here once more, which makes calls at its
  // start fire again.
  _state->time = -1;
  _state->SeekTo(0);
}

Tween Tween::OnComplete(std::function<void()> call) const {
  if (_state) _state->onComplete = std::move(call);
  return *this;
}

Task<> Tween::Finished() const {
  if (IsActive()) {
    if (!_state->completion) _state->completion.emplace();
    return _state->completion->GetTask();
  }
  // Over already: done if it completed or refers to none, cancelled if it was killed or lost its owner.
  const CompletionSource<> over;
  const bool completed = !_state || _state->status == State::Status::Completed;
  completed ? over.Complete() : over.Cancel();
  return over.GetTask();
}

void Tween::AdvanceAll() {
  auto& tweens = PerRun<Player>().tweens;
  // Callbacks may play new tweens, which can move the list's storage: hence the index. The count
  // is taken beforehand, so new ones first advance on the next frame.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) tweens[i]->Advance();
  std::erase_if(tweens, [](const auto& tween) { return !(tween->listed = tween->IsUnfinished()); });
}

void Tween::AbandonAll() { PerRun<Player>().tweens.clear(); }
