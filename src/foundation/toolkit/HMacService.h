#pragma once

#include "foundation/toolkit/HashService.h"

namespace Plovex::Core::Toolkit::HMac {

enum class HMacType { HMAC_MD5, HMAC_SHA_256, HMAC_SHA_512 };

// Keyed digests, in lower-case hexadecimal.
class HMacService {
 public:
  static std::string HMac(std::string_view key, std::string_view input) {
    return HMac(HMacType::HMAC_SHA_256, key, input);
  }
  static std::string HMac(HMacType hMacType, std::string_view key, std::string_view input);
  // Empty for an unknown type.
  static Hash::HashAlgorithm CreateHMacAlgorithm(HMacType hMacType, std::string_view key);
};

}  // namespace Plovex::Core::Toolkit::HMac
