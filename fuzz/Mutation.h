#pragma once

#include <optional>
#include <random>
#include <string>

namespace Fuzz {

// Changes one value somewhere in a JSON text. Changed bytes seldom get past the parser; this always does.
// None when the text is no JSON.
std::optional<std::string> MutateJson(const std::string& text, std::minstd_rand& random);

}  // namespace Fuzz
