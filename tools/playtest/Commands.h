#pragma once

#include <string>

#include "playtest/Driver.h"

namespace Playtest {

// Runs one command line and gives the state after it, as one line of JSON. It holds "error" if the command
// failed.
std::string Answer(Driver& driver, const std::string& line);

// One line for each command.
std::string CommandHelp();

}  // namespace Playtest
