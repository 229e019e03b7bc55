#include "platform/desktop/DesktopForm.h"
#include "platform/services/Backend.h"

namespace Platform {
namespace {

// The desktop forms are built in, so there is nothing that could be missing.
class DesktopBackend : public DesktopForm<Backend> {
 public:
  Task<DependencyStatus> CheckAndFixDependencies() override {
    co_return co_await Answer() ? DependencyStatus::Available : DependencyStatus::UnavailableMissing;
  }
};

}  // namespace

void InstallDesktopBackend() { ProvidePerRun<Backend>(std::make_unique<DesktopBackend>()); }

}  // namespace Platform
