#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

// Takes one character off the front of a text that is not empty. A malformed one gives U+FFFD.
char32_t Take(std::string_view& text);
std::string Encode(char32_t letter);
// Where the character that the byte at `index` belongs to begins, as `Take` reads the text.
std::size_t LetterStart(std::string_view text, std::size_t index);

}  // namespace Utf8
