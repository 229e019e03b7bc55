#pragma once

#include <vector>

#include "platform/device/Device.h"

namespace Platform {

// The device of a run with no window: the same on every machine, and it only notes what it is asked to do.
class HeadlessDevice : public Device {
 public:
  int MemoryMegabytes() const override { return memoryMegabytes; }
  std::string Language() const override { return language; }
  bool IsNetworkReachable() const override { return isNetworkReachable; }

  HapticsSupport InitHaptics() override { return hapticsSupport; }
  void Vibrate(const HapticEffect& effect) override { vibrations.push_back(effect); }
  void SetHapticsFocus(bool focused) override { hasHapticsFocus = focused; }

  void ReportFullyDrawn() override { isFullyDrawn = true; }
  void ShowToast(const std::string& message) override { toasts.push_back(message); }

  int memoryMegabytes = 8192;
  std::string language = "English";
  bool isNetworkReachable = true;
  HapticsSupport hapticsSupport = HapticsSupport::Rich;

  std::vector<HapticEffect> vibrations;
  bool hasHapticsFocus = true;
  bool isFullyDrawn = false;
  std::vector<std::string> toasts;
  std::vector<std::string> links;

 private:
  bool OpenInBrowser(const std::string& url) override {
    links.push_back(url);
    return true;
  }
};

// Throws std::bad_cast when this run has another kind of device.
inline HeadlessDevice& GetHeadlessDevice() { return dynamic_cast<HeadlessDevice&>(GetDevice()); }

}  // namespace Platform
