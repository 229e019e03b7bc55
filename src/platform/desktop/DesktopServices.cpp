/*
 * Calls the installers of the outside services one after another, each providing its own interface
 * for the run. The device is not among them and has an installer of its own.
 */
#include "platform/desktop/DesktopServices.h"

#include "platform/desktop/DesktopForm.h"

namespace Platform {

void InstallDesktopServices() {
  InstallDesktopAnalytics();
  InstallDesktopAttribution();
  InstallDesktopAuthentication();
  InstallDesktopBackend();
  InstallDesktopCostAttribution();
  InstallDesktopDocumentStore();
  InstallDesktopMediation();
  InstallDesktopNotificationCenter();
  InstallDesktopPushMessaging();
  InstallDesktopRemoteConfig();
  InstallDesktopSocial();
  InstallDesktopStoreReview();
}

}  // namespace Platform
