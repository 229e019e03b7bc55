#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Plovex::Core::Toolkit::Compression {

enum class CompressType { GZIP };

// Packs a text into Base64 and back. Malformed input throws ToolkitError.
class CompressAlgorithm {
 public:
  virtual ~CompressAlgorithm() = default;

  virtual std::string Compress(std::string_view input) const = 0;
  virtual std::string Decompress(std::string_view input) const = 0;
};

// Where no type is given, it is GZIP.
class CompressService {
 public:
  // Null for an unknown type.
  static std::unique_ptr<CompressAlgorithm> CreateCompressAlgorithm(CompressType compressType);

  static std::string Compress(CompressType compressType, std::string_view input);
  static std::string Decompress(CompressType compressType, std::string_view input);
  static std::string Compress(std::string_view input) { return Compress(CompressType::GZIP, input); }
  static std::string Decompress(std::string_view input) { return Decompress(CompressType::GZIP, input); }
};

}  // namespace Plovex::Core::Toolkit::Compression
