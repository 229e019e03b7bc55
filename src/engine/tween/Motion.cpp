/*
 * Builds motions as a length and a seek function, and combines them by nesting one seek inside
 * another. A tween calls the outermost seek with two moments; timelines and loops turn these into
 * the local time of the motions inside, down to Progress, which eases and applies, or Call, which
 * fires. A negative `from` marks the entering of a motion, and the layers between have to hand it
 * on, since calls depend on it.
 */
#include "engine/tween/Motion.h"

#include <algorithm>
#include <limits>

#include "engine/core/Polyline.h"
#include "engine/scene/Object.h"

namespace {

constexpr double ENTERING = -1;

// Takes one property of an object from the value that it has when the motion begins.
template <class T>
Motion Change(Handle<Object> target, T (Object::*get)() const, void (Object::*set)(T), T to, Seconds duration,
              Easing ease) {
  // Toward reads the start value on the first apply and keeps it inside the seek that is being
  // played. Later passes of a loop therefore start from the same value, while playing the
  // description again reads it afresh.
  return Motion::Toward<T>([=] { return (*target.*get)(); }, to, duration, std::move(ease),
                           [=](T now) { (*target.*set)(now); });
}

}  // namespace

// A motion with its place on a timeline.
struct Motion::Cue {
  double End() const { return start + motion._duration; }
  // From the end on, this is the exact duration: a subtraction could fall short by a rounding
  // error, and Progress would then not reach 1.
  double Local(double time) const { return time >= End() ? motion._duration : std::max(time - start, 0.0); }

  // With cues of length 2 at 0 and 2, a seek from 1 to 3 takes the first from 1 to 2 and the
  // second from ENTERING to 1. A cue of no length runs once, when the span arrives at its start.
  void SeekForwards(double from, double to) const {
    if (to >= start && from < End()) motion._seek(from < start ? ENTERING : Local(from), Local(to));
  }
  // Local gives no negative time, so going backwards does not enter a cue and a Call in it stays
  // silent.
  void SeekBackwards(double from, double to) const {
    if (from > start && to < End()) motion._seek(Local(from), Local(to));
  }

  double start;
  Motion motion;
};

Motion Motion::Progress(Seconds duration, Easing ease, std::function<void(float)> apply) {
  const double length = std::max(duration.count(), 0.0f);
  return {length, [length, ease = std::move(ease), apply = std::move(apply)](double, double to) {
            // The end does not ask the easing, which also spares a motion of no length the
            // division by zero.
            apply(to >= length ? 1 : ease(static_cast<float>(to / length)));
          }};
}

Motion Motion::Path(std::vector<Vec2> points, Seconds duration, Easing ease,
                    std::function<void(Vec2)> apply) {
  if (points.empty()) return Rest(duration);
  const float length = PathLength(points);
  return Progress(duration, std::move(ease),
                  [length, points = std::move(points), apply = std::move(apply)](float t) {
                    apply(t == 1 ? points.back() : PointAtDistance(points, t * length));
                  });
}

Motion Motion::Move(Handle<Object> target, Vec2 to, Seconds duration, Easing ease) {
  return Change<Vec2>(target, &Object::LocalPosition, &Object::SetLocalPosition, to, duration,
                      std::move(ease));
}

Motion Motion::Rotate(Handle<Object> target, float toDegrees, Seconds duration, Easing ease) {
  return Change<float>(target, &Object::LocalRotation, &Object::SetLocalRotation, toDegrees, duration,
                       std::move(ease));
}

Motion Motion::Scale(Handle<Object> target, float to, Seconds duration, Easing ease) {
  return Scale(target, Vec2(to), duration, std::move(ease));
}

Motion Motion::Scale(Handle<Object> target, Vec2 to, Seconds duration, Easing ease) {
  return Change<Vec2>(target, &Object::LocalScale, &Object::SetLocalScale, to, duration, std::move(ease));
}

Motion Motion::Pulse(Handle<Object> target, Vec2 peak, Vec2 rest, Seconds half, Easing ease) {
  // The second half reads its start only when it is entered, after the first has been taken to its
  // end.
  return Sequence({Scale(target, peak, half, ease), Scale(target, rest, half, ease)});
}

Motion Motion::Scale(Handle<Object> target, float from, float to, Seconds duration, Easing ease) {
  return Value(from, to, duration, std::move(ease), [target](float scale) { target->SetLocalScale(scale); });
}

Motion Motion::Scale(Handle<Object> target, Vec2 from, Vec2 to, Seconds duration, Easing ease) {
  return Value(from, to, duration, std::move(ease), [target](Vec2 scale) { target->SetLocalScale(scale); });
}

Motion Motion::Rest(Seconds duration) {
  return {std::max(duration.count(), 0.0f), [](double, double) {}};
}

Motion Motion::Call(std::function<void()> call) {
  return {0, [call = std::move(call)](double from, double) {
            if (from < 0) call();
          }};
}

Motion Motion::Sequence(std::vector<Motion> steps) {
  std::vector<Cue> cues;
  // Steps of 0.5, 0 and 1 seconds start at 0, 0.5 and 0.5. A step after an endless one starts at
  // infinity and is not reached.
  for (Motion& step : steps) cues.push_back({cues.empty() ? 0 : cues.back().End(), std::move(step)});
  return Timeline(std::move(cues));
}

Motion Motion::Together(std::vector<Motion> parts) {
  std::vector<Cue> cues;
  for (Motion& part : parts) cues.push_back({0, std::move(part)});
  return Timeline(std::move(cues));
}

Motion Motion::Timeline(std::vector<Cue> cues) {
  double duration = 0;
  for (const Cue& cue : cues) duration = std::max(duration, cue.End());
  return {duration, [cues = std::move(cues)](double from, double to) {
            if (to >= from) {
              for (const Cue& cue : cues) cue.SeekForwards(from, to);
            } else {
              // The order is reversed so that where several cues set the same property, the
              // earliest of them writes last and its value stands after a rewind.
              for (auto cue = cues.rbegin(); cue != cues.rend(); ++cue) cue->SeekBackwards(from, to);
            }
          }};
}

Motion Motion::After(Seconds delay) const { return Sequence({Rest(delay), *this}); }

Motion Motion::Repeat(int passes) const { return Loop(passes, false); }

Motion Motion::Yoyo(int passes) const { return Loop(passes, true); }

Motion Motion::Loop(int passes, bool yoyo) const {
  // No length would mean a division by zero below, and an endless motion has no second pass to
  // come to.
  if (_duration <= 0 || std::isinf(_duration)) return *this;
  const double count = passes == FOREVER ? std::numeric_limits<double>::infinity() : std::max(passes, 1);
  return {_duration * count, [count, yoyo, length = _duration, seek = _seek](double from, double to) {
            const auto passAt = [&](double time) {
              // The very end belongs to the last pass, not to one after it: with three passes of
              // length 2, time 6 gives 3, held to 2.
              return std::clamp(std::floor(time / length), 0.0, count - 1);
            };
            const auto local = [&](double pass, double time) {
              const double passed =
                  time >= length * (pass + 1) ? length : std::max(time - length * pass, 0.0);
              return yoyo && std::fmod(pass, 2) == 1 ? length - passed : passed;
            };

            // Every pass on the way is finished, so that a long frame skips no call. Each pass forwards is
            // entered anew, so that a call at its start comes every time, as one further on does.
            double pass = passAt(from);
            double position = from < 0 ? ENTERING : local(pass, from);
            // With three passes of length 1, going from 0.5 to 2.25 seeks 0.5 to 1, then ENTERING
            // to 1, then ENTERING to 0.25. With yoyo the middle seek is 1 to 0, as a backward pass
            // goes on from where the one before it ended.
            for (; pass < passAt(to); ++pass) {
              const double end = local(pass, length * (pass + 1));
              seek(position, end);
              position = yoyo && std::fmod(pass, 2) == 0 ? end : ENTERING;
            }
            seek(position, local(passAt(to), to));
          }};
}

Tween Motion::Play(CancellationToken owner, TweenOptions options) const { return {*this, owner, options}; }
