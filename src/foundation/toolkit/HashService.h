#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Plovex::Core::Toolkit::Hash {

enum class HashType { MD5, SHA_256, SHA_512 };

// Gives the digest as raw bytes.
using HashAlgorithm = std::function<std::string(std::string_view input)>;

// Digests, in lower-case hexadecimal.
class HashService {
 public:
  static std::string Hash(std::string_view input) { return Hash(HashType::SHA_256, input); }
  static std::string Hash(HashType hashType, std::string_view input);
  // Empty for an unknown type.
  static HashAlgorithm CreateHashAlgorithm(HashType hashType);
};

}  // namespace Plovex::Core::Toolkit::Hash
