/*
 * Computes keyed digests with OpenSSL. The factory binds a method and a key into a function that
 * gives raw bytes, and HMac calls that function once and writes the bytes as hexadecimal.
 */
#include "foundation/toolkit/HMacService.h"

#include <openssl/hmac.h>

#include "foundation/toolkit/Encoding.h"
#include "foundation/toolkit/ToolkitError.h"

namespace Plovex::Core::Toolkit::HMac {
namespace {

Hash::HashAlgorithm DigestWith(const EVP_MD* method, std::string_view key) {
  // The function keeps its own copy of the key, because the caller's view may be gone by the time
  // it runs.
  return [method, key = std::string(key)](std::string_view input) {
    std::string digest(EVP_MD_get_size(method), '\0');
    if (!HMAC(method, key.data(), static_cast<int>(key.size()), BytesOf(input), input.size(),
              BufferOf(digest), nullptr)) {
      throw ToolkitError("The keyed digest is not available.");
    }
    return digest;
  };
}

}  // namespace

std::string HMacService::HMac(HMacType hMacType, std::string_view key, std::string_view input) {
  return ToHex(Known(CreateHMacAlgorithm(hMacType, key), "keyed digest")(input));
}

Hash::HashAlgorithm HMacService::CreateHMacAlgorithm(HMacType hMacType, std::string_view key) {
  if (hMacType == HMacType::HMAC_MD5) return DigestWith(EVP_md5(), key);
  if (hMacType == HMacType::HMAC_SHA_256) return DigestWith(EVP_sha256(), key);
  if (hMacType == HMacType::HMAC_SHA_512) return DigestWith(EVP_sha512(), key);
  // Known turns this empty function into a ToolkitError, so HMac never calls it.
  return nullptr;
}

}  // namespace Plovex::Core::Toolkit::HMac
