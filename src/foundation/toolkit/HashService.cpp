/*
 * Computes plain digests with OpenSSL, through a function that the factory binds to one method.
 */
#include "foundation/toolkit/HashService.h"

#include <openssl/evp.h>

#include "foundation/toolkit/Encoding.h"
#include "foundation/toolkit/ToolkitError.h"

namespace Plovex::Core::Toolkit::Hash {
namespace {

HashAlgorithm DigestWith(const EVP_MD* method) {
  return [method](std::string_view input) {
    // The method sets the length: 16 bytes for MD5, 32 for SHA-256 and 64 for SHA-512. Hexadecimal
    // doubles it, so Hash gives 64 characters for SHA-256.
    std::string digest(EVP_MD_get_size(method), '\0');
    if (!EVP_Digest(BytesOf(input), input.size(), BufferOf(digest), nullptr, method, nullptr)) {
      throw ToolkitError("The digest is not available.");
    }
    return digest;
  };
}

}  // namespace

std::string HashService::Hash(HashType hashType, std::string_view input) {
  return ToHex(Known(CreateHashAlgorithm(hashType), "digest")(input));
}

HashAlgorithm HashService::CreateHashAlgorithm(HashType hashType) {
  if (hashType == HashType::MD5) return DigestWith(EVP_md5());
  if (hashType == HashType::SHA_256) return DigestWith(EVP_sha256());
  if (hashType == HashType::SHA_512) return DigestWith(EVP_sha512());
  return nullptr;
}

}  // namespace Plovex::Core::Toolkit::Hash
