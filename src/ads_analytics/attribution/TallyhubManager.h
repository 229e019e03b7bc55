#pragma once

#include "ads_analytics/attribution/ConversionMap.h"
#include "engine/core/Signal.h"
#include "foundation/patterns/PersistentSingleton.h"

namespace Game::SDK {

// Starts cost attribution, and hands the conversion data to the campaign-targeted configuration.
class TallyhubManager : public PersistentSingleton<TallyhubManager> {
 public:
  // Starts cost attribution, and the campaign-targeted configuration with it.
  void Init();
  void OnConversionDataSuccess(const ConversionMap& conversionData);

  // After every hand-over, whether or not its data was taken.
  Signal<> onConversionDataSuccess;

 protected:
  void OnStart() override;
};

}  // namespace Game::SDK
