/*
 * Screens links before the device's browser gets them, and finds the device of this run, providing
 * a HeadlessDevice when there is none yet.
 */
#include "platform/device/Device.h"

#include "engine/core/PerRun.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/http/Http.h"

namespace Platform {

bool Device::OpenLink(const std::string& url) {
  if (Http::IsWebAddress(url)) return OpenInBrowser(url);
  Log::Alert("Not opening \"{}\": it is no web address.", url);
  return false;
}

Device& GetDevice() {
  if (Device* device = FindPerRun<Device>()) return *device;
  return ProvidePerRun<Device>(std::make_unique<HeadlessDevice>());
}

}  // namespace Platform
