/*
 * Decides how the loads and shows of test advertisements turn out, from the planned failures and
 * the outage in force. A load first waits, for as long as an outage hangs; a show is decided at
 * once.
 */
#include "platform/desktop/mediation/TestAdSupply.h"

#include "platform/desktop/Outage.h"

namespace Platform {

Task<bool> TestAdSupply::Fetch(CancellationToken token) {
  co_await RealDelay(LOAD_TIME, token);
  co_await Until([] { return GetOutage<Mediation>() != Outage::Hanging; }, token);
  co_return Attempt("load", _failures.loads);
}

bool TestAdSupply::TakeShow() { return Attempt("show", _failures.shows); }

bool TestAdSupply::Attempt(const char* action, int& failuresLeft) const {
  const bool works = failuresLeft <= 0 && GetOutage<Mediation>() != Outage::Failing;
  // Counted down after the verdict: with 1 left, this attempt fails and the next may work. One
  // that fails through an outage uses up a planned failure too.
  if (failuresLeft > 0) --failuresLeft;
  if (_verbose) Log::Info("Mediation: {} {} {}", _format, action, works ? "succeeded" : "failed");
  return works;
}

AdInfo TestAdSupply::Info(const std::string& adUnit, const std::string& placement) const {
  return {.adUnit = adUnit,
          .adFormat = _format,
          .networkName = "Test",
          .placement = placement,
          .revenue = _revenue};
}

AdError TestAdSupply::NoFill(const std::string& adUnit) {
  return {adUnit, AdErrorCode::NoFill, "No network had an advertisement."};
}

}  // namespace Platform
