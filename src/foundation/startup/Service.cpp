/*
 * Waits three seconds and logs, which outlasts the default time-out of one second.
 */
#include "foundation/startup/Service.h"

#include "engine/core/Log.h"

namespace DUZ::Services {

Task<> DummyService::Initialize() {
  co_await Delay(3000ms);
  OnInitialize();
}

void DummyService::OnInitialize() { Log::Info("Dummy Init success"); }

}  // namespace DUZ::Services
