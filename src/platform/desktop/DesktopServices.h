#pragma once

namespace Platform {

// Gives every outside service its desktop form, which works on files in services/ of the data folder.
void InstallDesktopServices();
// For a run with a window: the real machine, with its browser.
void InstallDesktopDevice();

}  // namespace Platform
