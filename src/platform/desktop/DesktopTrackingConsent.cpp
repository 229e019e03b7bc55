/*
 * Reports that tracking needs no consent here. Request still waits for the simulated service, and
 * throws a ServiceError when that is failing, before it returns NotRequired.
 */
#include "platform/desktop/DesktopForm.h"
#include "platform/services/TrackingConsent.h"

namespace Platform {
namespace {

// A desktop has no such question.
class DesktopTrackingConsent : public DesktopForm<TrackingConsent> {
 public:
  bool IsRequired() const override { return false; }

  Task<TrackingStatus> Request() override {
    co_await AnswerOrFail();
    co_return TrackingStatus::NotRequired;
  }
};

}  // namespace

void InstallDesktopTrackingConsent() {
  ProvidePerRun<TrackingConsent>(std::make_unique<DesktopTrackingConsent>());
}

}  // namespace Platform
