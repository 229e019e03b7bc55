/*
 * Reads and writes single characters of UTF-8 through Boost.Nowide's traits, with Take as the one
 * judge of what counts as a character.
 */
#include "engine/render/Utf8.h"

#include <boost/nowide/utf/utf.hpp>

#include <iterator>

namespace Utf8 {

using Traits = boost::nowide::utf::utf_traits<char>;

char32_t Take(std::string_view& text) {
  auto next = text.begin();
  const char32_t letter = Traits::decode(next, text.end());
  const bool valid = boost::nowide::utf::is_valid_codepoint(letter);
  // A malformed sequence costs one byte, however far decode read, so reading resumes at the very
  // next byte.
  text.remove_prefix(valid ? next - text.begin() : 1);
  return valid ? letter : U'\uFFFD';
}

std::string Encode(char32_t letter) {
  std::string text;
  Traits::encode(letter, std::back_inserter(text));
  return text;
}

std::size_t LetterStart(std::string_view text, std::size_t index) {
  constexpr std::size_t LONGEST = 4;
  std::size_t start = index;
  while (start > 0 && index - start + 1 < LONGEST && (text[start] & 0xc0) == 0x80) --start;
  std::string_view rest = text.substr(start);
  Take(rest);
  // In the bytes 61 C3 A9, index 2 steps back to 1, where Take ends at 3, past the index, giving
  // 1. A stray 80 after 61 is not covered by what Take reads from 0, so it stands for itself.
  return text.size() - rest.size() > index ? start : index;
}

}  // namespace Utf8
