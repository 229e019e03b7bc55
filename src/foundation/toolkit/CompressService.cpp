/*
 * Picks the algorithm for a compression type and runs it on the text, making a new one for each
 * call.
 */
#include "foundation/toolkit/CompressService.h"

#include "foundation/toolkit/GZipAlgorithm.h"
#include "foundation/toolkit/ToolkitError.h"

namespace Plovex::Core::Toolkit::Compression {
std::unique_ptr<CompressAlgorithm> CompressService::CreateCompressAlgorithm(CompressType compressType) {
  return compressType == CompressType::GZIP ? std::make_unique<GZipAlgorithm>() : nullptr;
}

std::string CompressService::Compress(CompressType compressType, std::string_view input) {
  // The factory may answer null, so its result goes through Known before it is used.
  return Known(CreateCompressAlgorithm(compressType), "compression")->Compress(input);
}

std::string CompressService::Decompress(CompressType compressType, std::string_view input) {
  return Known(CreateCompressAlgorithm(compressType), "compression")->Decompress(input);
}

}  // namespace Plovex::Core::Toolkit::Compression
