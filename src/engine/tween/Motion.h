#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class Object;

// A description of a change over time. Motions are put together as values, and do nothing until they are
// played:
//
//   Motion::Scale(label, 1.1f, 100ms, Ease::InOutSine).Yoyo(2).Play(WhileAlive());
class [[nodiscard]] Motion {
 public:
  static constexpr int FOREVER = -1;

  // Gives `apply` the eased progress, which ends on exactly 1.
  static Motion Progress(Seconds duration, Easing ease, std::function<void(float)> apply);

  // For floats, vectors and colours.
  template <class T>
  static Motion Value(T from, T to, Seconds duration, Easing ease,
                      std::type_identity_t<std::function<void(T)>> apply) {
    return Progress(duration, std::move(ease),
                    [from, to, apply = std::move(apply)](float t) { apply(Lerp(from, to, t)); });
  }

  // From whatever `get` gives when the motion begins, such as after a delay.
  template <class T>
  static Motion Toward(std::function<T()> get, std::type_identity_t<T> to, Seconds duration, Easing ease,
                       std::type_identity_t<std::function<void(T)>> apply) {
    return Progress(
        duration, std::move(ease),
        [get = std::move(get), to, apply = std::move(apply), from = std::optional<T>()](float t) mutable {
          if (!from) from = get();
          apply(Lerp(*from, to, t));
        });
  }

  // Along straight lines through the points; with a linear easing the speed is even.
  static Motion Path(std::vector<Vec2> points, Seconds duration, Easing ease,
                     std::function<void(Vec2)> apply);

  // These change the local placement, from wherever the object is when they begin.
  static Motion Move(Handle<Object> target, Vec2 to, Seconds duration, Easing ease);
  static Motion Rotate(Handle<Object> target, float toDegrees, Seconds duration, Easing ease);
  static Motion Scale(Handle<Object> target, float to, Seconds duration, Easing ease);
  static Motion Scale(Handle<Object> target, Vec2 to, Seconds duration, Easing ease);
  // Out to `peak` and back to `rest`, each way over `half`, from whatever scale the object has when it
  // begins: a pulse that starts again while the last one is on goes on from where that one got to.
  static Motion Pulse(Handle<Object> target, Vec2 peak, Vec2 rest, Seconds half, Easing ease);
  // From a given start instead, whatever the object's scale is when they begin.
  static Motion Scale(Handle<Object> target, float from, float to, Seconds duration, Easing ease);
  static Motion Scale(Handle<Object> target, Vec2 from, Vec2 to, Seconds duration, Easing ease);

  // The alpha of whatever has one to set, such as a graphic or a canvas group.
  template <class T>
    requires requires(T& target, float alpha) { target.SetAlpha(alpha); }
  static Motion Fade(Handle<T> target, float from, float to, Seconds duration, Easing ease) {
    return Value(from, to, duration, std::move(ease), [target](float alpha) { target->SetAlpha(alpha); });
  }

  static Motion Rest(Seconds duration);
  static Motion Call(std::function<void()> call);
  static Motion Sequence(std::vector<Motion> steps);
  static Motion Together(std::vector<Motion> parts);

  // Nothing is applied during the delay.
  Motion After(Seconds delay) const;
  Motion Repeat(int passes) const;
  // Every second pass runs backwards, so two passes go there and back.
  Motion Yoyo(int passes) const;

  // Applies the first moment at once. The tween is killed when `owner` is cancelled.
  Tween Play(CancellationToken owner, TweenOptions options = {}) const;

 private:
  friend class Tween;

  // Moves from one moment of the motion to another. On entering it, `from` is negative.
  using Seek = std::function<void(double from, double to)>;

  struct Cue;

  Motion(double duration, Seek seek) : _duration(duration), _seek(std::move(seek)) {}
  static Motion Timeline(std::vector<Cue> cues);
  Motion Loop(int passes, bool yoyo) const;

  double _duration;
  Seek _seek;
};
