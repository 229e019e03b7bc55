/*
 * Answers the game's questions about the machine it runs on, and carries out its vibrations,
 * toasts and links. Memory, language and network are looked up anew at each call, while the motor
 * and the last toast are kept between calls. The installer at the end provides one such object per
 * run as the Device.
 */
#include <ifaddrs.h>
#include <net/if.h>

#include <optional>

#include "engine/core/FreedBy.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Object.h"
#include "engine/sdl/System.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/Toast.h"
#include "platform/device/Device.h"

namespace Platform {
namespace {

constexpr std::pair<std::string_view, std::string_view> LANGUAGE_NAMES[] = {
    {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},  {"el", "Greek"},
    {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},  {"he", "Hebrew"},
    {"hi", "Hindi"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

// ifa_addr is null for an interface that has no address, so it is tested before its family is
// read. An interface with only a hardware address does not count either.
bool LeadsOutside(const ifaddrs& link) {
  const bool hasAddress =
      link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

class DesktopDevice : public Device {
 public:
  int MemoryMegabytes() const override { return System::MemoryMegabytes(); }

  std::string Language() const override {
    // The code must match an entry exactly: "de" gives "German", and a code that is not in the
    // table gives "Unknown".
    const std::string wanted = System::LanguageCode();
    for (const auto& [code, name] : LANGUAGE_NAMES) {
      if (code == wanted) return std::string(name);
    }
    return "Unknown";
  }

  // Nothing is sent: true means that an interface is running with an address, not that a server
  // answers.
  bool IsNetworkReachable() const override {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // From here the list is freed on each way out, the early return in the loop included.
    const FreedBy<ifaddrs, freeifaddrs> links(first);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
      if (LeadsOutside(*link)) return true;
    }
    return false;
  }

  HapticsSupport InitHaptics() override {
    return Motor().Exists() ? HapticsSupport::Plain : HapticsSupport::None;
  }
  void Vibrate(const HapticEffect& effect) override { Motor().Play(effect.amplitude, effect.duration); }

  void SetHapticsFocus(bool focused) override {
    // Asks _motor rather than Motor(), which would open a motor only to stop it.
    if (!focused && _motor) _motor->Stop();
  }

  // A newer toast takes the place of the one on the screen.
  void ShowToast(const std::string& message) override {
    if (_toast) _toast->Destroy();
    _toast = Platform::ShowToast(message);
  }

 private:
  // Only a std::runtime_error becomes false; an exception of another kind passes on to the caller.
  bool OpenInBrowser(const std::string& url) override try {
    System::OpenUrl(url);
    return true;
  } catch (const std::runtime_error& error) {
    Log::Alert("Cannot open {}: {}", url, error.what());
    return false;
  }

  System::Motor& Motor() { return _motor ? *_motor : _motor.emplace(); }

  std::optional<System::Motor> _motor;
  Handle<Object> _toast;
};

}  // namespace

void InstallDesktopDevice() { ProvidePerRun<Device>(std::make_unique<DesktopDevice>()); }

}  // namespace Platform
