/*
 * Checks the hashes, keyed hashes, cipher, Base64 and gzip code against published vectors and
 * against the gzip program, run through a shell pipe. Cipher and compressor hand their bytes over
 * as Base64 text, so the Base64 checks support the later ones. Refusals come in three forms that
 * callers must tell apart: a factory returns null for an unknown type, a service throws
 * ToolkitError, and an empty optional stands for a digest that does not match or for no input to
 * unpack.
 */
#include <gtest/gtest.h>

#include "foundation/toolkit/Compressor.h"
#include "foundation/toolkit/Encoding.h"
#include "foundation/toolkit/EncryptionService.h"
#include "foundation/toolkit/GZipAlgorithm.h"
#include "foundation/toolkit/HMacService.h"
#include "foundation/toolkit/ToolkitError.h"
#include "support/Shell.h"

namespace Plovex::Core::Toolkit {
namespace {

using namespace Compression;
using namespace Encryption;
using Hash::HashService;
using Hash::HashType;
using HMac::HMacService;
using HMac::HMacType;
namespace Compressor = Game::Modules::Compression::Compressor;

// Used as raw characters, not decoded from hex: 32 bytes of key here, and 16 bytes in SALT, which
// is one AES block.
constexpr const char* SECRET = "0123456789abcdef0123456789abcdef";
constexpr const char* SALT = "fedcba9876543210";
// Letters of two and three UTF-8 bytes make this 30 bytes long. Its full stop is also the
// character that separates the parts of the checked cipher's output.
constexpr const char* TEXT = "Змея, 蛇 and a full stop.";

// Reads two digits for each byte, so "6bc1" becomes the bytes 0x6b and 0xc1. An odd last digit
// would become a byte of its own, and std::stoi throws where no hex digit starts a pair.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), {}, 16));
  return bytes;
}

// RFC 1321 and FIPS 180-4.
TEST(ToolkitTest, DigestsMatchThePublishedVectors) {
  EXPECT_EQ(HashService::Hash(HashType::MD5, ""), "d41d8cd98f00b204e9800998ecf8427e");
  // Without a type the service hashes with SHA-256.
  EXPECT_EQ(HashService::Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(HashService::Hash(HashType::SHA_512, "abc"),
            "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
            "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
}

// The second case of RFC 2202 and of RFC 4231.
TEST(ToolkitTest, KeyedDigestsMatchThePublishedVectors) {
  const char* data = "what do ya want for nothing?";
  EXPECT_EQ(HMacService::HMac(HMacType::HMAC_MD5, "Jefe", data), "750c783e6ab0b503eaa86e310a5db738");
  // The key comes first and the text second. Here too the default is SHA-256.
  EXPECT_EQ(HMacService::HMac("Jefe", data),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(HMacService::HMac(HMacType::HMAC_SHA_512, "Jefe", data),
            "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea250554"
            "9758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737");
}

// NIST SP 800-38A, F.2. The padding adds a block of its own.
TEST(ToolkitTest, AesMatchesThePublishedVectors) {
  const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  // The length of the key picks the variant: 16, 24 and 32 bytes give AES-128, AES-192 and
  // AES-256.
  const std::pair<const char*, const char*> vectors[] = {
      {"2b7e151628aed2a6abf7158809cf4f3c",
       "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
      {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
       "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"},
      {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
       "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"}};
  for (const auto& [key, expected] : vectors) {
    const std::string cipher = EncryptionService::Encrypt(FromHex(key), iv, plain);
    // 32 bytes of plain text fill two blocks exactly, and the third holds padding alone: 32 + 16 =
    // 48. The published vectors have no padding, so the next check compares the first 32 bytes.
    EXPECT_EQ(FromBase64(cipher).size(), 48u);
    EXPECT_EQ(ToHex(FromBase64(cipher).substr(0, 32)), expected);
    EXPECT_EQ(EncryptionService::Decrypt(FromHex(key), iv, cipher), plain);
  }
}

// RFC 4648.
TEST(ToolkitTest, Base64MatchesThePublishedVectorsAndRefusesAnythingElse) {
  // The first element names its type because a bare braced list gives the loop nothing to deduce
  // from. Lengths of 1, 2 and 6 bytes cover two, one and no padding signs.
  for (const auto& [bytes, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // A text that arrives wrapped or indented reads the same.
  EXPECT_EQ(FromBase64("Zm9v\r\n\tYmFy "), "foobar");
  // In turn: padding left out, too much padding, data after padding, padding inside a group, and a
  // sign from the URL alphabet.
  for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm=v", "Zm9-"}) {
    EXPECT_THROW(FromBase64(text), ToolkitError) << text;
  }
}

TEST(ToolkitTest, TheCipherRefusesBadKeysAndTexts) {
  EXPECT_THROW(EncryptionService::Encrypt("short", SALT, TEXT), ToolkitError);
  EXPECT_THROW(EncryptionService::Encrypt(SECRET, "short", TEXT), ToolkitError);
  // SALT has a valid key length, so it passes as a key. The error comes later, when the text
  // deciphered with the wrong key does not end in valid padding.
  EXPECT_THROW(EncryptionService::Decrypt(SALT, SALT, EncryptionService::Encrypt(SECRET, SALT, TEXT)),
               ToolkitError);
  // This is valid Base64, but its three bytes are no whole number of 16-byte blocks.
  EXPECT_THROW(EncryptionService::Decrypt(SECRET, SALT, "Zm9v"), ToolkitError);
  EXPECT_EQ(EncryptionService::CreateEncryptAlgorithm(static_cast<EncryptionType>(2), SECRET, SALT), nullptr);
}

// The factories report an unknown type with null, and the services built on them must turn that
// into an error instead of calling through it.
TEST(ToolkitTest, EveryServiceRefusesAnUnknownTypeAlike) {
  EXPECT_EQ(HashService::CreateHashAlgorithm(static_cast<HashType>(3)), nullptr);
  EXPECT_EQ(HMacService::CreateHMacAlgorithm(static_cast<HMacType>(3), SECRET), nullptr);
  EXPECT_THROW(HashService::Hash(static_cast<HashType>(3), TEXT), ToolkitError);
  EXPECT_THROW(HMacService::HMac(static_cast<HMacType>(3), SECRET, TEXT), ToolkitError);
  EXPECT_THROW(EncryptionService::Encrypt(static_cast<EncryptionType>(2), SECRET, SALT, TEXT), ToolkitError);
  EXPECT_THROW(CompressService::Compress(static_cast<CompressType>(1), TEXT), ToolkitError);
}

TEST(ToolkitTest, TheCheckedCipherNoticesAnotherDigest) {
  const auto cipher =
      EncryptionService::CreateEncryptAlgorithm(EncryptionType::AES_CBC_SHA_256, SECRET, SALT);
  const std::string digest = HashService::Hash(TEXT);
  const std::string body = EncryptionService::Encrypt(SECRET, SALT, TEXT);
  // Base64 has no full stop, so the first one after the hex digest surely ends it.
  EXPECT_EQ(cipher->Encrypt(TEXT), digest + "." + body);
  // Empty parts are skipped and a third part is ignored, so stray separators do no harm.
  EXPECT_EQ(cipher->Decrypt("." + digest + ".." + body + ".more"), TEXT);
  EXPECT_EQ(cipher->Decrypt(cipher->Encrypt("")), "");
  // No hex digest contains an x, so this one cannot match. The body still deciphers, and the
  // answer is an empty optional; a missing body, as below, is an error.
  EXPECT_EQ(cipher->Decrypt("x" + digest.substr(1) + "." + body), std::nullopt);
  EXPECT_THROW(cipher->Decrypt(digest + "."), ToolkitError);
}

TEST(ToolkitTest, GZipAgreesWithTheGzipProgram) {
  std::string longText;
  // 3000 digests of 64 digits make 192,000 characters with hardly a repetition, so the packed form
  // stays long as well.
  for (int i = 0; i < 3000; ++i) longText += HashService::Hash(std::to_string(i));
  for (const std::string& text : {std::string(), std::string(TEXT), longText}) {
    EXPECT_EQ(Pipe(Compressor::Compress(text), "base64 -d | gzip -d"), text);
    // The base64 program ends its output with a line break and may wrap it, which the decoder has
    // to accept. A packed empty text unpacks to an empty string, not to an empty optional.
    EXPECT_EQ(Compressor::Decompress(Pipe(text, "gzip | base64")), text);
  }
  // A gzip file may hold several members in a row. Stopping at the end of the first would give
  // "a".
  EXPECT_EQ(CompressService::Decompress(Pipe("", "(printf a | gzip; printf b | gzip) | base64")), "ab");
}

TEST(ToolkitTest, UnpackingFailsOnBadStreamsAndPastItsLimit) {
  EXPECT_EQ(Compressor::Decompress(""), std::nullopt);
  const std::string packed = FromBase64(CompressService::Compress(TEXT));
  // Each text fails at a later stage: decoding, the gzip header, and the trailer, which lacks its
  // last byte although the data before it is whole.
  for (const std::string& bad :
       {std::string("not Base64!"), ToBase64("not gzip"), ToBase64(packed.substr(0, packed.size() - 1))}) {
    EXPECT_THROW(Compressor::Decompress(bad), ToolkitError) << bad;
  }
  // The limit is 16 x 1,048,576 = 16,777,216 unpacked bytes, itself included. A run of one letter
  // packs very small, so the limit must be applied to what comes out.
  const std::string largest(16 << 20, 'a');
  EXPECT_EQ(Compressor::Decompress(Compressor::Compress(largest))->size(), largest.size());
  EXPECT_THROW(Compressor::Decompress(Compressor::Compress(largest + 'a')), ToolkitError);
}

}  // namespace
}  // namespace Plovex::Core::Toolkit
