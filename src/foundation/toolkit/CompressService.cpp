#include "foundation/toolkit/CompressService.h"

#include "foundation/toolkit/GZipAlgorithm.h"
#include "foundation/toolkit/ToolkitError.h"

namespace Plovex::Core::Toolkit::Compression {
namespace {

std::unique_ptr<CompressAlgorithm> Known(std::unique_ptr<CompressAlgorithm> algorithm) {
  if (!algorithm) throw ToolkitError("There is no such compression.");
  return algorithm;
}

}  // namespace

std::unique_ptr<CompressAlgorithm> CompressService::CreateCompressAlgorithm(CompressType compressType) {
  return compressType == CompressType::GZIP ? std::make_unique<GZipAlgorithm>() : nullptr;
}

std::string CompressService::Compress(CompressType compressType, std::string_view input) {
  return Known(CreateCompressAlgorithm(compressType))->Compress(input);
}

std::string CompressService::Decompress(CompressType compressType, std::string_view input) {
  return Known(CreateCompressAlgorithm(compressType))->Decompress(input);
}

}  // namespace Plovex::Core::Toolkit::Compression
