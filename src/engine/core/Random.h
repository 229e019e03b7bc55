#pragma once

#include <cstdint>

#include "engine/core/Math.h"

// The run's random numbers: one seed, one sequence.
namespace Random {

void Seed(std::uint32_t seed);

// From 0 up to, but not including, 1.
float Value();
// `max` is never drawn, unless it equals `min`.
int Range(int min, int max);
float Range(float min, float max);
// Both ends can be drawn.
float InclusiveRange(float min, float max);
Vec2 InsideUnitCircle();

}  // namespace Random
