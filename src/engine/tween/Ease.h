#pragma once

#include <functional>

// Maps the share of a motion's time that has passed to the share of its way. A Curve is one too.
using Easing = std::function<float(float)>;

namespace Ease {

float Linear(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);

}  // namespace Ease
