/*
 * Writes the header that opens an object-graph stream and, on reading, turns text back into bytes
 * and checks that header. The caller starts its reader at the returned offset, with the returned
 * version choosing how members are read.
 */
#include "data_keepers/serialize/BinarySerialization.h"

#include <stdexcept>

namespace Torvane::Utils::Serializable::Detail {

using Common::IO::Serialize::Limits;
using Common::IO::Serialize::SerializationError;

void WriteBinaryHeader(Common::IO::Serialize::BinOut& out) {
  // Version 5 includes version 4's Guid runs, so no version number describes slots without runs.
  if (out.KeepSlots && !out.CopyGuidRuns) throw std::logic_error("a stream that keeps the freed slots copies Guid runs too");
  out.Bytes = "TVOG";
  out.Fixed(out.KeepSlots ? kBinaryVersion : out.CopyGuidRuns ? std::uint16_t{4} : std::uint16_t{3});
  // The writer's bounds on copies count stream bytes from here, leaving the six header bytes out.
  out.RootAt = out.Bytes.size();
}

std::string OpenBinary(std::string_view text, bool isCompress, std::size_t& offset, std::uint16_t& version) {
  std::string bytes;
  if (isCompress) {
    // The unpacked text never reaches the limit below: CompressString caps it lower.
    static_assert(static_cast<std::size_t>(CompressString::MaxLength) <= Limits::MaxLength / 3 * 4 + 4);
    std::string base64Error;
    bytes = CompressString::DecompressBase64(text, base64Error);
    if (!base64Error.empty()) throw SerializationError("object-graph text: " + base64Error);
  } else {
    // Checked before decoding, so an oversized text is refused without allocating its bytes.
    if (text.size() > Limits::MaxLength / 3 * 4 + 4) throw SerializationError("object-graph text longer than the limit");
    try {
      bytes = CompressString::FromBase64(text);
    } catch (const PackedTextError& e) {
      throw SerializationError(std::string("object-graph text: ") + e.what());
    }
  }
  if (bytes.size() < 6 || bytes.compare(0, 4, "TVOG") != 0) throw SerializationError("not an object-graph stream");
  // Low byte first: 05 00 gives 5. The casts to unsigned keep bytes from 0x80 up from
  // sign-extending.
  version = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[4]) | static_cast<unsigned char>(bytes[5]) << 8);
  if (version == 0 || version > kBinaryVersion) {
    throw SerializationError("object-graph stream of version " + std::to_string(version) + "; this program reads up to " +
                             std::to_string(kBinaryVersion));
  }
  offset = 6;
  return bytes;
}

}  // namespace Torvane::Utils::Serializable::Detail
