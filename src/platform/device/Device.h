#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace Platform {

// Only a rich motor can be relied on to follow amplitude and frequency.
enum class HapticsSupport { None, Plain, Rich };

// Amplitude and frequency run from 0 to 1.
struct HapticEffect {
  bool operator==(const HapticEffect&) const = default;

  float amplitude = 1;
  float frequency = 0.5f;
  Seconds duration{};
};

constexpr HapticEffect LIGHT_PULSE{.amplitude = 0.3f, .duration = 20ms};
constexpr HapticEffect MEDIUM_PULSE{.amplitude = 0.6f, .duration = 40ms};
constexpr HapticEffect HEAVY_PULSE{.duration = 80ms};
constexpr HapticEffect PLAIN_VIBRATION{.duration = 400ms};

// What the game runs on.
class Device {
 public:
  virtual ~Device() = default;

  // 0 when it is not known.
  virtual int MemoryMegabytes() const = 0;
  // By its English name: "English", "French", or "Unknown".
  virtual std::string Language() const = 0;
  // Sends nothing, and so is no proof that the internet answers.
  virtual bool IsNetworkReachable() const = 0;

  // It may be called again.
  virtual HapticsSupport InitHaptics() = 0;
  virtual void Vibrate(const HapticEffect& effect) = 0;
  // Losing the focus ends the effect that is playing. Later ones still play.
  virtual void SetHapticsFocus(bool focused) = 0;

  // Tells a system that times launches that the first screen is up. A desktop does not ask.
  virtual void ReportFullyDrawn() {}

  virtual void ShowToast(const std::string& message) = 0;
  // Opens an http(s) address in the browser. Anything else is refused, logged and gives false.
  bool OpenLink(const std::string& url);

  Signal<> onLowMemory;

 private:
  virtual bool OpenInBrowser(const std::string& url) = 0;
};

// This run's device. Unless another was provided, it is a HeadlessDevice.
Device& GetDevice();

}  // namespace Platform
