/*
 * Turns bytes into hex or Base64 and Base64 back into bytes, with OpenSSL doing the Base64
 * conversion.
 */
#include "foundation/toolkit/Encoding.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>

#include "foundation/toolkit/ToolkitError.h"

namespace Plovex::Core::Toolkit {
namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The library would read a "=" anywhere as a zero, so the form is checked here.
std::size_t CheckedPadding(std::string_view text) {
  // Everything from the first character that is not a digit counts as padding. Without one, the
  // search gives npos, which is cut to the size so that the padding is empty.
  const std::string_view padding = text.substr(std::min(text.find_first_not_of(BASE64_DIGITS), text.size()));
  // Only "", "=" and "==" are beginnings of "==", so anything else after the digits is refused.
  if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
    throw ToolkitError("The text is not valid Base64.");
  }
  return padding.size();
}

}  // namespace

std::string ToHex(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // Every 3 bytes, or part of 3, take 4 digits, and the library adds a closing zero: 4 bytes need
  // 9. The resize then cuts that zero off.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(BufferOf(text), BytesOf(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const std::size_t padding = CheckedPadding(digits);
  std::string bytes(digits.size() / 4 * 3, '\0');
  EVP_DecodeBlock(BufferOf(bytes), BytesOf(digits), static_cast<int>(digits.size()));
  // The library decodes each "=" as zero bits and still writes 3 bytes for a group of 4, so "TQ=="
  // is cut from 3 bytes to 1.
  bytes.resize(digits.size() / 4 * 3 - padding);
  return bytes;
}

}  // namespace Plovex::Core::Toolkit
