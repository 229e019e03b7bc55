#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

// Takes one character off the front of a text that is not empty. A malformed one gives U+FFFD.
char32_t Take(std::string_view& text);
std::string Encode(char32_t letter);

}  // namespace Utf8
