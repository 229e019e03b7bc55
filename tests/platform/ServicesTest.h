#pragma once

#include <gmock/gmock.h>

#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/Outage.h"
#include "support/EngineTest.h"

// A run with the desktop form of every outside service.
class ServicesTest : public EngineTest {
 protected:
  ServicesTest() { Platform::InstallDesktopServices(); }

  void Relaunch() {
    EngineTest::Relaunch();
    Platform::InstallDesktopServices();
  }
};
