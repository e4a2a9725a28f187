#pragma once
// Packed text: Base64 (standard alphabet, padded, no line breaks) of a 4-byte little-endian
// signed byte count of the UTF-8 text followed by the gzip stream (RFC 1952) of that text.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Torvane::Utils::Serializable {

// Raised for packed text that cannot be unpacked: not Base64, no gzip stream, a length prefix
// that is negative, above MaxLength, or not the length of the inflated bytes.
class PackedTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CompressString {
 public:
  // The largest unpacked text accepted from outside (64 MiB).
  static constexpr std::int32_t MaxLength = 64 * 1024 * 1024;

  static std::string Compress(std::string_view text);
  static std::string Decompress(std::string_view packed);

  // Compress(ToBase64(bytes)): the packed form of a byte stream, as the object-graph text packs.
  static std::string CompressBase64Of(std::string_view bytes);
  // FromBase64(Decompress(packed)) in one pass. A fault of the gzip stream throws as Decompress
  // does; a fault of the Base64 text inside it is answered in base64Error (the message
  // FromBase64 throws, found only once the gzip stream is known sound) with no bytes.
  static std::string DecompressBase64(std::string_view packed, std::string& base64Error);

  // The Base64 steps on their own (RFC 4648, padded); decoding is strict and throws
  // PackedTextError on a character outside the alphabet or a wrong length or padding.
  static std::string ToBase64(std::string_view bytes);
  static std::string FromBase64(std::string_view text);
};

}  // namespace Torvane::Utils::Serializable
