#pragma once

#include <string>
#include <string_view>

// AES in CBC mode with PKCS#7 padding, from bytes to bytes. The key has 16, 24 or 32 bytes and the
// initialisation vector has one block; anything else throws, and so does what does not decrypt.
namespace Plovex::Core::Toolkit::Encryption::AesCbc {

constexpr std::size_t BLOCK_SIZE = 16;

std::string Encrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::string Decrypt(std::string_view key, std::string_view iv, std::string_view cipher);

// Drawn from the system, since the game's own random numbers can be foretold from their seed.
std::string RandomIv();

}  // namespace Plovex::Core::Toolkit::Encryption::AesCbc
