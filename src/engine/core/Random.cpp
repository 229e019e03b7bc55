#include "engine/core/Random.h"

#include <random>

#include "engine/core/PerRun.h"

// The standard fixes the generator's output but not that of its distributions, so those are left alone.
namespace Random {
namespace {

struct State {
  std::mt19937 generator;
};

std::int64_t Next() { return static_cast<std::int64_t>(PerRun<State>().generator()); }

// A float holds 24 bits exactly.
constexpr int FRACTION_BITS = 24;

float NextFraction(std::int64_t over) { return static_cast<float>(Next() >> (32 - FRACTION_BITS)) / over; }

}  // namespace

void Seed(std::uint32_t seed) { PerRun<State>().generator.seed(seed); }

float Value() { return NextFraction(1 << FRACTION_BITS); }

int Range(int min, int max) {
  const std::int64_t span = std::int64_t{max} - min;
  if (span == 0) return min;
  const std::int64_t offset = Next() % span;
  return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Range(float min, float max) { return Lerp(min, max, Value()); }

// The draw of Value, but over its largest value rather than its count, so that 1 comes too.
float InclusiveRange(float min, float max) { return Lerp(min, max, NextFraction((1 << FRACTION_BITS) - 1)); }

Vec2 InsideUnitCircle() {
  const float radius = std::sqrt(Value());
  return DirectionOf(Value() * 360) * radius;
}

}  // namespace Random
