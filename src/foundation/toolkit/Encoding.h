#pragma once

#include <string>
#include <string_view>

// Bytes as text. The toolkit keeps bytes in strings throughout.
namespace Plovex::Core::Toolkit {

// Two lower-case digits to a byte.
std::string ToHex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
// Passes over white space, and throws for anything else that is not padded Base64.
std::string FromBase64(std::string_view text);

// For the C libraries.
inline const unsigned char* BytesOf(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}
inline unsigned char* BufferOf(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace Plovex::Core::Toolkit
