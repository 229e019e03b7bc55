#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Task.h"

namespace Game::Modules::Utilities {

enum class VersionComparisonResult { Lesser = -1, Equal, Greater };

namespace Utility {

constexpr const char* ZERO = "0";
constexpr const char* SEPARATOR = ":";
constexpr const char* WHITE_SPACE = " ";
constexpr const char* SEMI_COLON = ";";
constexpr const char* COMMA = ",";

// The device's memory in megabytes. One that does not tell counts as having plenty.
int RAM();

// The result has the sign of `b`. A `b` of 0 gives `a`.
int Mod(int a, int b);
float GetSquaredDistance(Vec2 a, Vec2 b);
float GetSquaredDistance(Vec3 a, Vec3 b);
float GetDistance(Vec2 a, Vec2 b);
float GetDistance(Vec3 a, Vec3 b);
// Whether any one channel, alpha included, differs by no more than `delta`.
bool IsClosedTo(Color color, Color other, float delta);

// For versions such as "1.10" and "1.2-beta3". A beta comes before its release.
VersionComparisonResult CompareVersions(std::string_view versionA, std::string_view versionB);

// True with that probability.
bool Random(float chance);
// Picks an index by weight, and leaves the running totals in place of the weights. Throws when there are
// none.
int GetWeight(std::span<int> weights);

// "62:05". Without the separator a blank stands in its place, so that a clock can blink.
std::string GetTime(int second, bool useSeparator);
// "01:02:03". Whole days are dropped.
std::string GetTime(std::chrono::seconds span, bool useSeparator);

// The body of a web page. It fails when the request does.
Task<std::string> GetData(std::string url);

}  // namespace Utility
}  // namespace Game::Modules::Utilities
