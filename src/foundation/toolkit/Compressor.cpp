/*
 * Packs and unpacks texts with GZipAlgorithm, answering an empty input itself.
 */
#include "foundation/toolkit/Compressor.h"

#include "foundation/toolkit/GZipAlgorithm.h"

namespace Game::Modules::Compression::Compressor {

using Plovex::Core::Toolkit::Compression::GZipAlgorithm;

std::string Compress(std::string_view input) { return GZipAlgorithm().Compress(input); }

std::optional<std::string> Decompress(std::string_view input) {
  // Nothing, rather than an empty string, sets this apart from a packed text that unpacks to an
  // empty one.
  if (input.empty()) return std::nullopt;
  return GZipAlgorithm().Decompress(input);
}

}  // namespace Game::Modules::Compression::Compressor
