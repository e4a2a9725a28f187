/*
 * Moves whole streams in chunks of 4096 bytes until Read returns 0. ReadString builds on
 * ReadBytes, which enforces the size limit.
 */
#include "persistence/files/StreamExtensions.h"

#include "persistence/binary/Utf8.h"

namespace Torvane::Persistence {

std::vector<std::uint8_t> StreamExtensions::ReadBytes(Stream& stream, std::size_t limit) {
  const auto tooLarge = [limit] {
    return FileTooLargeError("IOException: the file holds more than " + std::to_string(limit) + " bytes");
  };
  std::vector<std::uint8_t> bytes;
  const std::int64_t left = stream.Remaining();
  // Refuses by the announced length before reserving memory; a length of zero or less decides
  // nothing, and the loop below does the checking.
  if (left > 0 && static_cast<std::uint64_t>(left) > limit) throw tooLarge();
  if (left > 0) bytes.reserve(static_cast<std::size_t>(left));
  std::uint8_t chunk[4096];
  for (;;) {
    const std::size_t n = stream.Read(chunk, sizeof chunk);
    if (n == 0) break;
    // bytes.size() never exceeds limit, so the subtraction cannot wrap, whereas a sum could
    // overflow with limit at SIZE_MAX. With limit 10000 and 8192 bytes held, a chunk of 1809
    // throws and 1808 fits.
    if (n > limit - bytes.size()) throw tooLarge();
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return bytes;
}

void StreamExtensions::WriteBytes(Stream& stream, std::span<const std::uint8_t> bytes) {
  if (!bytes.empty()) stream.Write(bytes.data(), bytes.size());
}

std::string StreamExtensions::ReadString(Stream& stream, bool leaveOpen) {
  const std::vector<std::uint8_t> bytes = ReadBytes(stream);
  if (!leaveOpen) stream.Dispose();
  std::size_t start = 0;
  // EF BB BF is the UTF-8 byte-order mark.
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
  return Utf8::Sanitize(std::string(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end()));
}

void StreamExtensions::WriteString(Stream& stream, std::string_view text) {
  if (!text.empty()) stream.Write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void StreamExtensions::CopyTo(Stream& source, Stream& target) {
  std::uint8_t chunk[4096];
  for (;;) {
    const std::size_t n = source.Read(chunk, sizeof chunk);
    if (n == 0) break;
    target.Write(chunk, n);
  }
}

}  // namespace Torvane::Persistence
