/*
 * Writes a caught failure as its report asks, and is called while that failure is being handled.
 */
#include "engine/core/Recover.h"

namespace detail {

void WriteFailure(const FailureReport& report, const std::exception& failure) {
  if (!report.level) return;
  if (*report.level == Log::Level::Exception) return Log::Exception();
  Log::Write(*report.level, report.withMessage ? report.context + failure.what() : report.context);
}

}  // namespace detail
