/*
 * Packs text as Base64 over a 4-byte little-endian length and a gzip stream, and unpacks it again.
 * Compress writes the length, deflates behind it in one call and encodes the whole with ToBase64.
 * Decompress takes the same steps backwards and uses the declared length twice: as the ceiling for
 * its output buffer and as the exact size the stream must reach. Failed checks are thrown as
 * PackedTextError, and the two small structs end the zlib state on every way out.
 */
#include "data_keepers/serialize/CompressString.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace Torvane::Utils::Serializable {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts kAlphabet at compile time: 'A' gives 0, '/' gives 63, and every byte outside the
// alphabet, '=' included, gives -1. With 256 entries, any unsigned char is a valid index.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return t;
}
constexpr auto kDecode = MakeDecodeTable();

// The first output buffer of an inflation (or less when the declared length is smaller).
constexpr std::size_t kFirstOutput = 16 * 1024;

// The flag is set only after a successful init, so the destructor never ends a stream that was not
// started. Inflater follows the same rule.
struct Deflater {
  z_stream s{};
  bool open = false;
  ~Deflater() {
    if (open) deflateEnd(&s);
  }
};
struct Inflater {
  z_stream s{};
  bool open = false;
  ~Inflater() {
    if (open) inflateEnd(&s);
  }
};

}  // namespace

std::string CompressString::ToBase64(std::string_view bytes) {
  // Sized once and written by index: the packed results run to megabytes a turn.
  std::string out((bytes.size() + 2) / 3 * 4, '\0');
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  char* o = out.data();
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3, o += 4) {
    // Three bytes form 24 bits, cut into four 6-bit indices: "Man" is 0x4D616E, which gives 19,
    // 22, 5, 46 and so "TWFu".
    const std::uint32_t v = std::uint32_t{in[i]} << 16 | std::uint32_t{in[i + 1]} << 8 | in[i + 2];
    o[0] = kAlphabet[v >> 18];
    o[1] = kAlphabet[(v >> 12) & 63];
    o[2] = kAlphabet[(v >> 6) & 63];
    o[3] = kAlphabet[v & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest != 0) {
    // Missing bytes count as zero bits and their characters become '=': "M" gives "TQ==" and "Ma"
    // gives "TWE=".
    const std::uint32_t v = std::uint32_t{in[i]} << 16 | (rest == 2 ? std::uint32_t{in[i + 1]} << 8 : 0U);
    o[0] = kAlphabet[v >> 18];
    o[1] = kAlphabet[(v >> 12) & 63];
    o[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    o[3] = '=';
  }
  return out;
}

std::string CompressString::FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) throw PackedTextError("Packed text is not Base64: its length is not a multiple of 4");
  if (text.empty()) return {};
  const bool lastIsPad = text[text.size() - 1] == '=';
  // Counts at most two '=' and only at the very end. "TQ==" has 2, so the output is 4 / 4 * 3 - 2
  // = 1 byte. The checks above guarantee at least four characters here.
  const int pad = lastIsPad + (lastIsPad && text[text.size() - 2] == '=');
  std::string out(text.size() / 4 * 3 - static_cast<std::size_t>(pad), '\0');
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  char* o = out.data();
  const auto invalid = [&](std::size_t at) {
    return PackedTextError("Packed text is not Base64: invalid character at " + std::to_string(at));
  };
  const std::size_t full = text.size() - 4;  // the last quad may hold padding
  std::size_t i = 0;
  for (; i < full; i += 4, o += 3) {
    const int a = kDecode[in[i]], b = kDecode[in[i + 1]], c = kDecode[in[i + 2]], d = kDecode[in[i + 3]];
    // Valid values are 0 to 63, so the OR is negative exactly when one of the four is -1. The
    // inner loop needs no end condition because it is bound to meet that one.
    if ((a | b | c | d) < 0) {
      for (std::size_t k = 0;; ++k) {
        if (kDecode[in[i + k]] < 0) throw invalid(i + k);
      }
    }
    const std::uint32_t v = static_cast<std::uint32_t>(a) << 18 | static_cast<std::uint32_t>(b) << 12 |
                            static_cast<std::uint32_t>(c) << 6 | static_cast<std::uint32_t>(d);
    o[0] = static_cast<char>(v >> 16);
    o[1] = static_cast<char>((v >> 8) & 0xFF);
    o[2] = static_cast<char>(v & 0xFF);
  }
  std::uint32_t v = 0;
  for (int k = 0; k < 4; ++k) {
    int d = 0;
    // Trailing padding adds zero bits without a lookup; an '=' anywhere else decodes to -1 and is
    // reported as invalid.
    if (k < 4 - pad) {
      d = kDecode[in[i + static_cast<std::size_t>(k)]];
      if (d < 0) throw invalid(i + static_cast<std::size_t>(k));
    }
    v = v << 6 | static_cast<std::uint32_t>(d);
  }
  o[0] = static_cast<char>(v >> 16);
  // The output has only 3 - pad bytes left for this last quad, so the other writes must be
  // skipped.
  if (pad < 2) o[1] = static_cast<char>((v >> 8) & 0xFF);
  if (pad < 1) o[2] = static_cast<char>(v & 0xFF);
  return out;
}

std::string CompressString::Compress(std::string_view text) {
  // Decompress reads the length back as a signed 32-bit number, where a larger size would turn
  // negative.
  if (text.size() > static_cast<std::size_t>(INT32_MAX)) throw PackedTextError("Text too long to pack");
  Deflater d;
  // windowBits 15 + 16: a gzip wrapper (RFC 1952); default level and memory.
  if (deflateInit2(&d.s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw PackedTextError("Cannot start the gzip compressor");
  }
  d.open = true;
  std::string bytes(4, '\0');
  auto n = static_cast<std::uint32_t>(text.size());
  // Lowest byte first: a length of 300 is stored as 2C 01 00 00.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
  // deflateBound needs the initialised stream. Its worst-case size lets the single Z_FINISH call
  // below reach the end of the stream, and the surplus is cut off afterwards.
  bytes.resize(4 + deflateBound(&d.s, static_cast<uLong>(text.size())));
  d.s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  d.s.avail_in = static_cast<uInt>(text.size());
  d.s.next_out = reinterpret_cast<Bytef*>(bytes.data() + 4);
  d.s.avail_out = static_cast<uInt>(bytes.size() - 4);
  if (deflate(&d.s, Z_FINISH) != Z_STREAM_END) throw PackedTextError("gzip compression failed");
  bytes.resize(4 + d.s.total_out);
  return ToBase64(bytes);
}

std::string CompressString::Decompress(std::string_view packed) {
  std::string bytes = FromBase64(packed);
  if (bytes.size() < 4) throw PackedTextError("Packed text is too short to hold its length");
  std::uint32_t u = 0;
  // The step through unsigned char stops a byte of 0x80 or more from being sign-extended over the
  // higher bytes.
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  auto length = static_cast<std::int32_t>(u);
  if (length < 0) throw PackedTextError("Packed text declares a negative length " + std::to_string(length));
  if (length > MaxLength) {
    throw PackedTextError("Packed text declares " + std::to_string(length) + " bytes, more than the limit of " +
                          std::to_string(MaxLength));
  }
  Inflater f;
  if (inflateInit2(&f.s, 15 + 16) != Z_OK) throw PackedTextError("Cannot start the gzip decompressor");
  f.open = true;
  f.s.next_in = reinterpret_cast<Bytef*>(bytes.data() + 4);
  f.s.avail_in = static_cast<uInt>(bytes.size() - 4);
  // The output grows with what the stream really inflates to, never past the declared length:
  // a few bytes that declare 64 MiB cost a few kilobytes.
  const auto declared = static_cast<std::size_t>(length);
  std::string out(std::min(declared, std::max<std::size_t>(kFirstOutput, 4 * bytes.size())), '\0');
  f.s.next_out = reinterpret_cast<Bytef*>(out.data());
  f.s.avail_out = static_cast<uInt>(out.size());
  for (;;) {
    int rc = inflate(&f.s, Z_NO_FLUSH);
    if (rc == Z_STREAM_END) break;
    // Z_BUF_ERROR only says that no progress was possible, through lack of input or of output
    // room; the next check tells which.
    if (rc != Z_OK && rc != Z_BUF_ERROR) {
      throw PackedTextError(std::string("Packed text is not a valid gzip stream: ") + (f.s.msg ? f.s.msg : "error"));
    }
    // All the input was supplied at once, so free output space means that the stream ran out of
    // bytes.
    if (f.s.avail_out != 0) throw PackedTextError("Packed text ends inside its gzip stream");
    if (out.size() == declared) {
      // The declared length is full: the stream may only end now.
      char probe = 0;
      f.s.next_out = reinterpret_cast<Bytef*>(&probe);
      f.s.avail_out = 1;
      rc = inflate(&f.s, Z_NO_FLUSH);
      // A byte landed in the probe, so the stream holds more than it declared.
      if (f.s.avail_out == 0) {
        throw PackedTextError("Packed text holds more than the declared " + std::to_string(length) + " bytes");
      }
      if (rc == Z_STREAM_END) break;
      if (rc == Z_OK || rc == Z_BUF_ERROR) throw PackedTextError("Packed text ends inside its gzip stream");
      throw PackedTextError(std::string("Packed text is not a valid gzip stream: ") + (f.s.msg ? f.s.msg : "error"));
    }
    std::size_t filled = out.size();
    // Doubles up to the declared length: 16 KiB, 32 KiB, 64 KiB and so on. An empty buffer cannot
    // get stuck here, since it occurs only for a declared length of 0, which the branch above
    // handles.
    out.resize(std::min(declared, 2 * filled));
    // The resize may move the buffer, so the write position is taken again from the new data.
    f.s.next_out = reinterpret_cast<Bytef*>(out.data() + filled);
    f.s.avail_out = static_cast<uInt>(out.size() - filled);
  }
  // A stream may also end early: one that declares 10 bytes and inflates to 8 is refused here.
  if (f.s.total_out != static_cast<uLong>(length)) {
    throw PackedTextError("Packed text declares " + std::to_string(length) + " bytes but holds " +
                          std::to_string(f.s.total_out));
  }
  out.resize(declared);
  return out;
}

}  // namespace Torvane::Utils::Serializable
