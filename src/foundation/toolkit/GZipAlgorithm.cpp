/*
 * Packs text into a GZip stream in Base64 and unpacks it again with zlib. Both ways share Pump,
 * which runs one deflate or inflate step and appends what it wrote, and both loop until the stream
 * reports its end.
 */
#include "foundation/toolkit/GZipAlgorithm.h"

#define ZLIB_CONST
#include <zlib.h>

#include "engine/core/FreedBy.h"
#include "foundation/toolkit/Encoding.h"
#include "foundation/toolkit/ToolkitError.h"

namespace Plovex::Core::Toolkit::Compression {
namespace {

// Adding 16 asks zlib for the GZip wrapper in place of its own.
constexpr int GZIP_WINDOW = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;
constexpr std::size_t CHUNK_SIZE = 64 << 10;
constexpr const char* CANNOT_PACK = "The text cannot be packed into a GZip stream.";
constexpr const char* NOT_GZIP = "The data is not a whole GZip stream.";

z_stream Reading(std::string_view bytes) {
  // The stream only points at the bytes, so they must stay in place until it is finished.
  return {.next_in = BytesOf(bytes), .avail_in = static_cast<uInt>(bytes.size())};
}

// Appends the stream's next chunk, and says whether there is more.
bool Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string& output,
          const char* failure) {
  // The output grows by a full chunk and is then cut by what the step left unused. A result of
  // 70,000 bytes takes 65,536 in the first call and 4,464 in the second, which trims 61,072. The
  // pointer is set after the resize, which may move the buffer.
  output.resize(output.size() + CHUNK_SIZE);
  stream.next_out = BufferOf(output) + output.size() - CHUNK_SIZE;
  stream.avail_out = CHUNK_SIZE;
  const int status = step(&stream, flush);
  // A stream that is cut short ends here too: with no input left, inflate makes no progress and
  // returns Z_BUF_ERROR.
  if (status != Z_OK && status != Z_STREAM_END) throw ToolkitError(failure);
  output.resize(output.size() - stream.avail_out);
  return status == Z_OK;
}

}  // namespace

std::string GZipAlgorithm::Compress(std::string_view input) const {
  z_stream stream = Reading(input);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW, MEMORY_LEVEL,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw ToolkitError(CANNOT_PACK);
  }
  const FreedBy<z_stream, deflateEnd> end(&stream);
  std::string packed;
  // The whole input is there from the start, so every step can ask to finish.
  for (bool more = true; more;) more = Pump(stream, deflate, Z_FINISH, packed, CANNOT_PACK);
  return ToBase64(packed);
}

std::string GZipAlgorithm::Decompress(std::string_view input) const {
  const std::string packed = FromBase64(input);
  z_stream stream = Reading(packed);
  if (inflateInit2(&stream, GZIP_WINDOW) != Z_OK) throw ToolkitError("The GZip stream cannot be opened.");
  const FreedBy<z_stream, inflateEnd> end(&stream);
  std::string text;
  for (bool more = true; more || stream.avail_in > 0;) {
    if (!more) inflateReset(&stream);  // One file may hold several members.
    more = Pump(stream, inflate, Z_NO_FLUSH, text, NOT_GZIP);
    // Checked after each chunk, so the text passes the limit by one chunk at most before this
    // stops it.
    if (text.size() > MAX_UNPACKED_SIZE) throw ToolkitError("The GZip stream unpacks to more than 16 MiB.");
  }
  return text;
}

}  // namespace Plovex::Core::Toolkit::Compression
