#pragma once

#include <optional>
#include <string>
#include <string_view>

// Packed texts, as remote configuration delivers them: Base64 of GZip.
namespace Game::Modules::Compression::Compressor {

std::string Compress(std::string_view input);
// An empty text gives nothing. Throws for a text that is not packed, or that unpacks to more than 16 MiB.
std::optional<std::string> Decompress(std::string_view input);

}  // namespace Game::Modules::Compression::Compressor
