#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Plovex::Core::Toolkit::Encryption {

enum class EncryptionType { AES_CBC_SHA_256, AES_CBC };

// A cipher from text to text. Malformed input throws ToolkitError.
class EncryptAlgorithm {
 public:
  virtual ~EncryptAlgorithm() = default;

  virtual std::string Encrypt(std::string_view input) const = 0;
  // Gives nothing when the text decrypts, but fails the algorithm's own check.
  virtual std::optional<std::string> Decrypt(std::string_view input) const = 0;
};

// Base64 of the cipher bytes. The secret is the key and the salt is the initialisation vector.
class AesCbcAlgorithm : public EncryptAlgorithm {
 public:
  AesCbcAlgorithm(std::string_view secretKey, std::string_view saltKey) : _key(secretKey), _iv(saltKey) {}

  std::string Encrypt(std::string_view plainText) const override;
  std::optional<std::string> Decrypt(std::string_view cipherText) const override;

 private:
  std::string _key;
  std::string _iv;
};

// The same after the plain text's SHA-256 digest and a full stop.
class AesCbcSha256Algorithm : public EncryptAlgorithm {
 public:
  AesCbcSha256Algorithm(std::string_view secretKey, std::string_view saltKey) : _aes(secretKey, saltKey) {}

  std::string Encrypt(std::string_view input) const override;
  std::optional<std::string> Decrypt(std::string_view input) const override;

 private:
  AesCbcAlgorithm _aes;
};

// Where no type is given, it is AES_CBC.
class EncryptionService {
 public:
  // Null for an unknown type.
  static std::unique_ptr<EncryptAlgorithm> CreateEncryptAlgorithm(EncryptionType encryptionType,
                                                                  std::string_view secretKey,
                                                                  std::string_view saltKey);

  static std::string Encrypt(EncryptionType encryptionType, std::string_view secretKey,
                             std::string_view saltKey, std::string_view input);
  static std::optional<std::string> Decrypt(EncryptionType encryptionType, std::string_view secretKey,
                                            std::string_view saltKey, std::string_view input);

  static std::string Encrypt(std::string_view secretKey, std::string_view saltKey, std::string_view input) {
    return Encrypt(EncryptionType::AES_CBC, secretKey, saltKey, input);
  }
  static std::optional<std::string> Decrypt(std::string_view secretKey, std::string_view saltKey,
                                            std::string_view input) {
    return Decrypt(EncryptionType::AES_CBC, secretKey, saltKey, input);
  }
};

}  // namespace Plovex::Core::Toolkit::Encryption
