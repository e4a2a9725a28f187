#pragma once
// Whole-stream byte and text helpers (UTF-8 only).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/binary/Stream.h"

namespace Torvane::Persistence {

// A stored file larger than its reader takes.
class FileTooLargeError : public IOError {
 public:
  using IOError::IOError;
};

class StreamExtensions {
 public:
  StreamExtensions() = delete;
  // Everything from the position to the end; the stream stays open. More than `limit` bytes
  // throw FileTooLargeError before they are read (or as soon as a stream of unknown length passes it).
  static std::vector<std::uint8_t> ReadBytes(Stream& stream, std::size_t limit = SIZE_MAX);
  // Writes the bytes at the position; nothing for an empty array.
  static void WriteBytes(Stream& stream, std::span<const std::uint8_t> bytes);
  // Everything from the position to the end as UTF-8 text: a leading byte-order mark is
  // skipped and ill-formed bytes read as U+FFFD. The stream is closed unless `leaveOpen`.
  static std::string ReadString(Stream& stream, bool leaveOpen = false);
  // The UTF-8 bytes of the text, without a byte-order mark; empty text writes nothing.
  static void WriteString(Stream& stream, std::string_view text);
  // Copies everything from the source's position to its end into the target.
  static void CopyTo(Stream& source, Stream& target);
};

}  // namespace Torvane::Persistence
