/*
 * Switches analytics collection on and turns ad impressions into revenue events. LogAdRevenue
 * sends the same parameters under two names for every impression, and under a third if the ad's
 * format mentions a known kind. Init has to come first, since EventBuilder drops everything until
 * isReady is set.
 */
#include "ads_analytics/analytics/FirebaseAnalysticManager.h"

#include "ads_analytics/ServiceCall.h"
#include "ads_analytics/analytics/EventBuilder.h"
#include "ads_analytics/analytics/FBInAppEvents.h"
#include "engine/core/Strings.h"

namespace Game::SDK {
namespace {

using namespace FBInAppEvents;
using Modules::AdTracker::ImpressionData;

void PushRevenue(const char* eventName, const ImpressionData& impression, int level) {
  EventBuilder::Create(eventName)
      .Add(PLATFORM_KEY, EnumName(impression.platform))
      .Add(NETWORK_KEY, impression.adNetwork)
      .Add(UNIT_KEY, impression.adUnit)
      .Add(FORMAT_KEY, impression.adFormat)
      .Add(PLACEMENT_KEY, impression.place.value_or(""))
      .Add(CURRENCY_KEY, impression.currencyCode)
      .Add(VALUE_KEY, impression.revenue)
      .Add(TRACKING_MODE, TRACKING_LEVEL)
      .Add(LEVEL, std::to_string(level))
      .Push();
}

}  // namespace

void FirebaseAnalysticManager::Init() {
  // Set without regard to the outcome of the service call below.
  isReady = true;
  CallService<Platform::Analytics>([](auto& analytics) { analytics.SetCollectionEnabled(true); });
}

void FirebaseAnalysticManager::LogAdRevenue(const ImpressionData& impression, int level, int /*round*/) {
  PushRevenue(AD_REVENUE_SDK, impression, level);
  PushRevenue(AD_IMPRESSION, impression, level);

  // The words searched for are in lower case, so a format such as "REWARDED" matches "reward" only
  // after this step. A format that mentions both "open" and "reward" gets just the open/native
  // event.
  const std::string format = Strings::ToLower(impression.adFormat);
  const auto mentions = [&](const char* word) { return format.find(word) != std::string::npos; };
  if (mentions(OPEN_AD) || mentions(NATIVE_AD)) {
    PushRevenue(AD_OPEN_NATIVE_IMPRESSION, impression, level);
  } else if (mentions(REWARDED_VIDEO)) {
    PushRevenue(AD_REWARD_ZIZUDO, impression, level);
  }
}

}  // namespace Game::SDK
