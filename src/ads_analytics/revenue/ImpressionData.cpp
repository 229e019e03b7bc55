/*
 * Formats an impression as one tab-separated line, in which the currency code stands under both
 * Currency and Code and a missing place prints as empty.
 */
#include "ads_analytics/revenue/ImpressionData.h"

#include <fmt/core.h>

namespace Game::Modules::AdTracker {

std::string ImpressionData::ToString() const {
  return fmt::format(
      "Revenue:{0}\tCurrency:{1}\tPlacement:{2}\tPlatform:{3}\tCode:{4}\tNetwork:{5}\tUnit:{6}\tFormat:{7}"
      "\tPlace:{8}",
      revenue, currencyCode, placement, EnumName(platform), currencyCode, adNetwork, adUnit, adFormat,
      place.value_or(""));
}

}  // namespace Game::Modules::AdTracker
