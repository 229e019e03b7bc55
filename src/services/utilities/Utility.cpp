/*
 * Small stateless helpers for arithmetic, colours, versions, chance, clock text and web requests.
 * CompareVersions splits each version into a release and an optional beta number before it orders
 * them. The longer GetTime builds on the shorter one. GetWeight works in the caller's own span,
 * and GetData suspends until the response is there.
 */
#include "services/utilities/Utility.h"

#include <numeric>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/http/Http.h"

namespace Game::Modules::Utilities::Utility {
namespace {

constexpr int UNKNOWN_MEMORY = 9999;
constexpr Seconds REQUEST_TIMEOUT = 400s;
constexpr std::string_view BETA = "-beta";

struct Version {
  // The release is a view into the given text, so that text must outlive the Version. "1.2-beta3"
  // gives "1.2" and 3; a beta whose number cannot be read counts as 0.
  static Version Parse(std::string_view text) {
    const auto cut = text.find(BETA);
    if (cut == text.npos) return {text};
    return {text.substr(0, cut), Strings::ParseInt(text.substr(cut + BETA.size())).value_or(0)};
  }

  // Betas in their order, and then the release.
  std::pair<bool, int> Stage() const { return {!beta, beta.value_or(0)}; }

  std::string_view release;
  std::optional<int> beta;
};

// Missing or unreadable pieces count as 0, so "1.2" equals "1.2.0". Pieces compare as numbers,
// which puts "1.10" after "1.9".
std::strong_ordering CompareReleases(std::string_view a, std::string_view b) {
  const auto piecesA = Strings::Split(a, '.');
  const auto piecesB = Strings::Split(b, '.');
  const auto number = [](const std::vector<std::string>& pieces, std::size_t index) {
    return index < pieces.size() ? Strings::ParseInt(pieces[index]).value_or(0) : 0;
  };
  for (std::size_t i = 0; i < std::max(piecesA.size(), piecesB.size()); ++i) {
    if (const auto order = number(piecesA, i) <=> number(piecesB, i); order != 0) return order;
  }
  return std::strong_ordering::equal;
}

std::string TwoFigures(long long number) { return (number < 10 ? ZERO : "") + std::to_string(number); }

const char* Gap(bool useSeparator) { return useSeparator ? SEPARATOR : WHITE_SPACE; }

}  // namespace

int RAM() {
  const int megabytes = Platform::GetDevice().MemoryMegabytes();
  return megabytes == 0 ? UNKNOWN_MEMORY : megabytes;
}

// The second % folds the shifted remainder back into range: -1 and 3 give -1, then 2, then 2. The
// 64-bit sum keeps large values from overflowing.
int Mod(int a, int b) { return b == 0 ? a : static_cast<int>((std::int64_t{a} % b + b) % b); }

float GetSquaredDistance(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

float GetSquaredDistance(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }

float GetDistance(Vec2 a, Vec2 b) { return glm::distance(a, b); }

float GetDistance(Vec3 a, Vec3 b) { return glm::distance(a, b); }

bool IsClosedTo(Color color, Color other, float delta) {
  const auto isClose = [&](float Color::* channel) {
    return std::abs(color.*channel - other.*channel) <= delta;
  };
  return isClose(&Color::r) || isClose(&Color::g) || isClose(&Color::b) || isClose(&Color::a);
}

VersionComparisonResult CompareVersions(std::string_view versionA, std::string_view versionB) {
  const Version a = Version::Parse(versionA);
  const Version b = Version::Parse(versionB);
  // For the same release the stages decide: "1.2-beta3" has {false, 3} and "1.2" has {true, 0},
  // and false sorts before true.
  const auto order = a.release == b.release ? a.Stage() <=> b.Stage() : CompareReleases(a.release, b.release);
  if (order == 0) return VersionComparisonResult::Equal;
  return order < 0 ? VersionComparisonResult::Lesser : VersionComparisonResult::Greater;
}

// The leading :: is needed because this function's name hides the engine's Random.
bool Random(float chance) { return ::Random::Value() < chance; }

int GetWeight(std::span<int> weights) {
  if (weights.empty()) throw std::invalid_argument("There are no weights to pick from.");
  // Weights 2, 3 and 5 become 2, 5 and 10, so a draw of 4 picks index 1.
  std::partial_sum(weights.begin(), weights.end(), weights.begin());
  const int draw = ::Random::Range(0, weights.back());
  // The search leaves out the last total, so the last index is the answer when no earlier total
  // exceeds the draw.
  const auto picked =
      std::find_if(weights.begin(), weights.end() - 1, [&](int total) { return total > draw; });
  return static_cast<int>(picked - weights.begin());
}

std::string GetTime(int second, bool useSeparator) {
  return TwoFigures(second / 60) + Gap(useSeparator) + TwoFigures(second % 60);
}

std::string GetTime(std::chrono::seconds span, bool useSeparator) {
  // 3723 seconds leave 123 within the hour, shown as "02:03" behind the hour "01".
  const auto withinHour = static_cast<int>(span.count() % 3600);
  return TwoFigures(span / 1h % 24) + Gap(useSeparator) + GetTime(withinHour, useSeparator);
}

// The address is taken by value, so the coroutine keeps its own copy while it waits.
Task<std::string> GetData(std::string url) {
  const Platform::Http::Response response = co_await Platform::Http::Get(url, REQUEST_TIMEOUT);
  if (!response.IsSuccess()) throw std::runtime_error(response.error);
  co_return response.body;
}

}  // namespace Game::Modules::Utilities::Utility
