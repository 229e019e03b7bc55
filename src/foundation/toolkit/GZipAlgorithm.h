#pragma once

#include "foundation/toolkit/CompressService.h"

namespace Plovex::Core::Toolkit::Compression {

// Base64 of the GZip file format.
class GZipAlgorithm : public CompressAlgorithm {
 public:
  // Packed texts come from outside, and a few kilobytes of one could fill the memory.
  static constexpr std::size_t MAX_UNPACKED_SIZE = 16 << 20;

  std::string Compress(std::string_view input) const override;
  std::string Decompress(std::string_view input) const override;
};

}  // namespace Plovex::Core::Toolkit::Compression
