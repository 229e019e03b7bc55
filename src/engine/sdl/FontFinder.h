#pragma once

#include <optional>
#include <string>

// The file of the installed font that best matches a fontconfig pattern, if it is of the family asked for.
std::optional<std::string> FindFontFile(const std::string& pattern);
