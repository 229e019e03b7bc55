#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/Outage.h"

namespace Platform {

// The base of a service's desktop form. A form that is replaced cancels the answers it still owed.
template <class Service>
class DesktopForm : public Service {
 protected:
  CancellationToken WhileAlive() const { return _life.Token(); }
  bool IsWorking() const { return GetOutage<Service>() == Outage::None; }
  Task<bool> Answer() const { return Platform::Answer<Service>(WhileAlive()); }
  Task<> AnswerOrFail() const { return Platform::AnswerOrFail<Service>(WhileAlive()); }

 private:
  CancellationSource _life;
};

// The path of a file in services/ of the data folder.
std::string ServiceFile(std::string_view name);
// A file that cannot be read is logged, and counts as missing.
std::optional<std::string> ReadServiceFile(std::string_view name);
// Moves a damaged file to NAME.damaged, so that what it held is not written over, and alerts with the reason.
void SetServiceFileAside(std::string_view name, std::string_view reason);

// A file read by `parse`, which throws when the text is damaged. A damaged file is set aside, and counts as
// missing.
template <class Parse>
auto ReadServiceJson(std::string_view name, Parse parse) -> std::optional<decltype(parse(std::string()))> {
  const auto text = ReadServiceFile(name);
  if (!text) return std::nullopt;
  try {
    return parse(*text);
  } catch (const std::exception& error) {
    SetServiceFileAside(name, error.what());
    return std::nullopt;
  }
}

// 32 hexadecimal digits. It leaves the game's own random numbers alone.
std::string RandomIdentifier();

void InstallDesktopAnalytics();
void InstallDesktopAttribution();
void InstallDesktopAuthentication();
void InstallDesktopBackend();
void InstallDesktopCostAttribution();
void InstallDesktopDocumentStore();
void InstallDesktopMediation();
void InstallDesktopNotificationCenter();
void InstallDesktopPushMessaging();
void InstallDesktopRemoteConfig();
void InstallDesktopSocial();
void InstallDesktopStoreReview();

}  // namespace Platform
