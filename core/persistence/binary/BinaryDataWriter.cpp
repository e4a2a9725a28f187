/*
 * Encodes strings for the writer, and hands its generic writes the registry or fails when none is
 * set.
 */
#include "persistence/binary/BinaryDataWriter.h"

#include "persistence/binary/Utf8.h"

namespace Torvane::Persistence {

void BinaryDataWriter::WriteString(std::string_view value) {
  if (!Utf8::IsValid(value)) throw BinaryFormatError("Unable to translate the text to UTF-8: it is not well-formed.");
  if (value.size() > 0x7FFFFFFFu) throw OverflowError("String too long for the binary format.");
  std::uint8_t head[6];
  std::size_t n = 0;
  // Presence byte first, then the length in groups of seven bits, lowest first, with the high bit
  // set on all but the last. 300 bytes give 01 AC 02; empty text gives 01 00, which keeps it
  // distinct from null's single 0.
  head[n++] = 1;
  auto length = static_cast<std::uint32_t>(value.size());
  while (length >= 0x80) {
    head[n++] = static_cast<std::uint8_t>(length | 0x80);
    length >>= 7;
  }
  head[n++] = static_cast<std::uint8_t>(length);
  stream_->Write(head, n);
  if (!value.empty()) stream_->Write(reinterpret_cast<const std::uint8_t*>(value.data()), value.size());
}

void BinaryDataWriter::WriteString(const std::optional<std::string>& value) {
  if (!value) {
    WriteByte(0);
    return;
  }
  WriteString(std::string_view(*value));
}

const SerializerSettings& BinaryDataWriter::RequireSettings() const {
  if (Settings == nullptr) throw BinaryFormatError("BinaryDataWriter: no converter settings.");
  return *Settings;
}

}  // namespace Torvane::Persistence
