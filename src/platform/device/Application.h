#pragma once

#include <string>

// What the installed package says of itself.
namespace Platform::Application {

std::string ProductName();
// "1.2.3".
std::string Version();
// Rises with every release: 10203.
int VersionCode();

}  // namespace Platform::Application
