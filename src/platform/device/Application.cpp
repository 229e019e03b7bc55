#include "platform/device/Application.h"

#include <fmt/core.h>

// The build defines the name and the numbers.
namespace Platform::Application {

std::string ProductName() { return PRODUCT_NAME; }

std::string Version() { return fmt::format("{}.{}.{}", VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH); }

int VersionCode() { return VERSION_MAJOR * 10000 + VERSION_MINOR * 100 + VERSION_PATCH; }

}  // namespace Platform::Application
