/*
 * Encrypts and decrypts whole byte strings through OpenSSL's EVP interface. Both directions take
 * the same path: Begin checks the sizes and sets up a new context, and Run feeds it the input and
 * finishes it. The result holds the cipher text alone, so the caller must keep the initialisation
 * vector for decrypting.
 */
#include "foundation/toolkit/AesCbc.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/FreedBy.h"
#include "foundation/toolkit/Encoding.h"
#include "foundation/toolkit/ToolkitError.h"

namespace Plovex::Core::Toolkit::Encryption::AesCbc {
namespace {

// The order matters: OpenSSL takes 0 for decrypting and 1 for encrypting.
enum Direction { DECRYPT, ENCRYPT };

using Context = FreedBy<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;

const EVP_CIPHER* CipherFor(std::string_view key) {
  if (key.size() == 16) return EVP_aes_128_cbc();
  if (key.size() == 24) return EVP_aes_192_cbc();
  if (key.size() == 32) return EVP_aes_256_cbc();
  throw ToolkitError("An AES key has 16, 24 or 32 bytes.");
}

Context Begin(Direction direction, std::string_view key, std::string_view iv) {
  // OpenSSL gets only a pointer and reads a full block from it, so the length must be checked
  // here.
  if (iv.size() != BLOCK_SIZE) throw ToolkitError("An AES initialisation vector has 16 bytes.");
  Context context(EVP_CIPHER_CTX_new());
  if (!context ||
      !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, BytesOf(key), BytesOf(iv), direction)) {
    throw ToolkitError("AES is not available.");
  }
  return context;
}

std::string Run(const Context& context, std::string_view input) {
  // Padding adds 1 to 16 bytes: 20 bytes become 32, and 16 also become 32.
  std::string output(input.size() + BLOCK_SIZE, '\0');
  int body = 0;
  int tail = 0;
  if (!EVP_CipherUpdate(context.get(), BufferOf(output), &body, BytesOf(input),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), BufferOf(output) + body, &tail)) {
    throw ToolkitError("The data is damaged, or the key is wrong.");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Encrypt(std::string_view key, std::string_view iv, std::string_view plain) {
  return Run(Begin(ENCRYPT, key, iv), plain);
}

std::string Decrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
  return Run(Begin(DECRYPT, key, iv), cipher);
}

std::string RandomIv() {
  std::string iv(BLOCK_SIZE, '\0');
  if (RAND_bytes(BufferOf(iv), BLOCK_SIZE) != 1) throw ToolkitError("The system gave no random bytes.");
  return iv;
}

}  // namespace Plovex::Core::Toolkit::Encryption::AesCbc
