#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "support/TempDir.h"

// What a shell command writes when it is fed `input`. Throws when it fails.
inline std::string Pipe(std::string_view input, const std::string& command) {
  const TempDir dir;
  dir.Write("in", input);
  const std::string line = "cd '" + dir.Path() + "' && (" + command + ") < in > out";
  if (std::system(line.c_str()) != 0) throw std::runtime_error("The command failed: " + command);
  return dir.Read("out");
}
