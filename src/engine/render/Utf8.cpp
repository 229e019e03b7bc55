#include "engine/render/Utf8.h"

#include <boost/nowide/utf/utf.hpp>

#include <iterator>

namespace Utf8 {

using Traits = boost::nowide::utf::utf_traits<char>;

char32_t Take(std::string_view& text) {
  auto next = text.begin();
  const char32_t letter = Traits::decode(next, text.end());
  const bool valid = boost::nowide::utf::is_valid_codepoint(letter);
  text.remove_prefix(valid ? next - text.begin() : 1);
  return valid ? letter : U'\uFFFD';
}

std::string Encode(char32_t letter) {
  std::string text;
  Traits::encode(letter, std::back_inserter(text));
  return text;
}

}  // namespace Utf8
