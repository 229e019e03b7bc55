/*
 * Turns text into Base64 of AES-CBC cipher bytes and back, with or without a digest of the plain
 * text in front. The static calls build a cipher object for a single use through the factory, and
 * Known turns a null from it into a ToolkitError before it is used. The digest form wraps the
 * plain form: it hashes before encrypting, and compares after decrypting.
 */
#include "foundation/toolkit/EncryptionService.h"

#include "foundation/toolkit/AesCbc.h"
#include "foundation/toolkit/Encoding.h"
#include "foundation/toolkit/HashService.h"
#include "foundation/toolkit/ToolkitError.h"

namespace Plovex::Core::Toolkit::Encryption {
namespace {

constexpr char DELIMITER = '.';

// Cuts the next field that is not empty off the front of the text.
std::string_view TakeField(std::string_view& text) {
  // Delimiters in front are skipped, so the one left by the last call does no harm: "ab.cd" gives
  // "ab" and leaves ".cd", then gives "cd" and leaves nothing. Without a further delimiter the
  // field runs to the end, because substr cuts an overlong count short.
  const std::size_t begin = text.find_first_not_of(DELIMITER);
  if (begin == text.npos) throw ToolkitError("The text is not a digest followed by a cipher text.");
  const std::string_view field = text.substr(begin, text.find(DELIMITER, begin) - begin);
  text.remove_prefix(begin + field.size());
  return field;
}

}  // namespace

std::string AesCbcAlgorithm::Encrypt(std::string_view plainText) const {
  return ToBase64(AesCbc::Encrypt(_key, _iv, plainText));
}

std::optional<std::string> AesCbcAlgorithm::Decrypt(std::string_view cipherText) const {
  return AesCbc::Decrypt(_key, _iv, FromBase64(cipherText));
}

std::string AesCbcSha256Algorithm::Encrypt(std::string_view input) const {
  return Hash::HashService::Hash(input) + DELIMITER + _aes.Encrypt(input);
}

std::optional<std::string> AesCbcSha256Algorithm::Decrypt(std::string_view input) const {
  // The digest must be taken first, since each call moves the input past the field it returns.
  const std::string_view digest = TakeField(input);
  const std::optional<std::string> text = _aes.Decrypt(TakeField(input));
  if (!text) throw ToolkitError("The cipher text gives no plain text to check.");
  // The comparison is of exact text, so the digest must be in lower-case hexadecimal, as Hash
  // writes it.
  return Hash::HashService::Hash(*text) == digest ? text : std::nullopt;
}

std::unique_ptr<EncryptAlgorithm> EncryptionService::CreateEncryptAlgorithm(EncryptionType encryptionType,
                                                                            std::string_view secretKey,
                                                                            std::string_view saltKey) {
  switch (encryptionType) {
    case EncryptionType::AES_CBC:
      return std::make_unique<AesCbcAlgorithm>(secretKey, saltKey);
    case EncryptionType::AES_CBC_SHA_256:
      return std::make_unique<AesCbcSha256Algorithm>(secretKey, saltKey);
  }
  return nullptr;
}

std::string EncryptionService::Encrypt(EncryptionType encryptionType, std::string_view secretKey,
                                       std::string_view saltKey, std::string_view input) {
  return Known(CreateEncryptAlgorithm(encryptionType, secretKey, saltKey), "cipher")->Encrypt(input);
}

std::optional<std::string> EncryptionService::Decrypt(EncryptionType encryptionType,
                                                      std::string_view secretKey, std::string_view saltKey,
                                                      std::string_view input) {
  return Known(CreateEncryptAlgorithm(encryptionType, secretKey, saltKey), "cipher")->Decrypt(input);
}

}  // namespace Plovex::Core::Toolkit::Encryption
