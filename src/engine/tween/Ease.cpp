#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace Ease {
namespace {

// Swings a tenth of the way beyond the end.
constexpr float OVERSHOOT = 1.70158f;
// Keeps that tenth when the swing has only half of the way.
constexpr float HALF_WAY_OVERSHOOT = OVERSHOOT * 1.525f;

float PullBack(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

template <class In>
float InThenOut(In in, float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Linear(float t) { return t; }
float InSine(float t) { return 1 - std::cos(t * PI / 2); }
float OutSine(float t) { return std::sin(t * PI / 2); }
float InOutSine(float t) { return (1 - std::cos(t * PI)) / 2; }
float InQuad(float t) { return t * t; }
float OutQuad(float t) { return 1 - InQuad(1 - t); }
float InOutQuad(float t) { return InThenOut(InQuad, t); }
float InCubic(float t) { return t * t * t; }
float OutCubic(float t) { return 1 - InCubic(1 - t); }
float InBack(float t) { return PullBack(t, OVERSHOOT); }
float OutBack(float t) { return 1 - InBack(1 - t); }

float InOutBack(float t) {
  return InThenOut([](float half) { return PullBack(half, HALF_WAY_OVERSHOOT); }, t);
}

}  // namespace Ease
