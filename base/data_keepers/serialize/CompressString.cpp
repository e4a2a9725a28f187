#include "data_keepers/serialize/CompressString.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace Torvane::Utils::Serializable {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return t;
}
constexpr auto kDecode = MakeDecodeTable();

// Every 12-bit value as its two Base64 characters: two look-ups for a group of three bytes.
constexpr std::array<char, 2 * 4096> MakePairTable() {
  std::array<char, 2 * 4096> t{};
  for (int v = 0; v < 4096; ++v) {
    t[static_cast<std::size_t>(2 * v)] = kAlphabet[v >> 6];
    t[static_cast<std::size_t>(2 * v + 1)] = kAlphabet[v & 63];
  }
  return t;
}
constexpr auto kPairs = MakePairTable();

// The first output buffer of an inflation (or less when the declared length is smaller).
constexpr std::size_t kFirstOutput = 16 * 1024;
// The pieces text is inflated into: small enough to stay in the cache.
constexpr std::size_t kInflatePiece = 64 * 1024;

// Packing deflates with libdeflate at the gzip default level 6 (a whole text at a time, about
// twice as fast as zlib's streaming deflate for the same size); unpacking inflates with zlib's
// stream, whose output grows with what really inflates. One compressor and one decompressor per
// thread: a fresh one allocates and clears some 300 KB-1 MB. The compressor keeps no state
// between texts, so it makes the same bytes for the same text every time.
constexpr int kGzipDefaultLevel = 6;

struct Deflater {
  libdeflate_compressor* c = nullptr;
  ~Deflater() {
    if (c != nullptr) libdeflate_free_compressor(c);
  }
};
struct Inflater {
  z_stream s{};
  bool open = false;
  std::string piece;
  ~Inflater() {
    if (open) inflateEnd(&s);
  }
};

libdeflate_compressor& ThreadDeflater() {
  thread_local Deflater d;
  if (d.c == nullptr) {
    d.c = libdeflate_alloc_compressor(kGzipDefaultLevel);
    if (d.c == nullptr) throw PackedTextError("Cannot start the gzip compressor");
  }
  return *d.c;
}

Inflater& ThreadInflater() {
  thread_local Inflater f;
  if (!f.open) {
    if (inflateInit2(&f.s, 15 + 16) != Z_OK) throw PackedTextError("Cannot start the gzip decompressor");
    f.open = true;
  } else if (inflateReset(&f.s) != Z_OK) {
    throw PackedTextError("Cannot start the gzip decompressor");
  }
  return f;
}

// Writes the Base64 text of n bytes at o (4 characters for every 3 bytes or part of them) and
// answers its length.
std::size_t EncodeBase64Piece(const unsigned char* in, std::size_t n, char* o) {
  char* const start = o;
  std::size_t i = 0;
  for (; i + 3 <= n; i += 3, o += 4) {
    const std::uint32_t v = std::uint32_t{in[i]} << 16 | std::uint32_t{in[i + 1]} << 8 | in[i + 2];
    std::memcpy(o, &kPairs[2 * (v >> 12)], 2);
    std::memcpy(o + 2, &kPairs[2 * (v & 0xFFF)], 2);
  }
  const std::size_t rest = n - i;
  if (rest != 0) {
    const std::uint32_t v = std::uint32_t{in[i]} << 16 | (rest == 2 ? std::uint32_t{in[i + 1]} << 8 : 0U);
    o[0] = kAlphabet[v >> 18];
    o[1] = kAlphabet[(v >> 12) & 63];
    o[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    o[3] = '=';
    o += 4;
  }
  return static_cast<std::size_t>(o - start);
}

// Decodes one group of four characters into three bytes at o; false when one of them is not of
// the alphabet.
inline bool DecodeGroup(const unsigned char* q, char* o) {
  const int a = kDecode[q[0]], b = kDecode[q[1]], c = kDecode[q[2]], d = kDecode[q[3]];
  if ((a | b | c | d) < 0) return false;
  const std::uint32_t v = static_cast<std::uint32_t>(a) << 18 | static_cast<std::uint32_t>(b) << 12 |
                          static_cast<std::uint32_t>(c) << 6 | static_cast<std::uint32_t>(d);
  o[0] = static_cast<char>(v >> 16);
  o[1] = static_cast<char>((v >> 8) & 0xFF);
  o[2] = static_cast<char>(v & 0xFF);
  return true;
}

// The place in a group of its first character outside the alphabet (4 when there is none).
std::size_t FirstInvalidIn(const unsigned char* q) {
  std::size_t k = 0;
  while (k < 4 && kDecode[q[k]] >= 0) ++k;
  return k;
}

// The "=" characters that end a last group: 0, 1 or 2.
int PaddingOf(const unsigned char* q) {
  const bool lastIsPad = q[3] == '=';
  return lastIsPad + (lastIsPad && q[2] == '=');
}

// Decodes a last group with `pad` padding characters into its 3 - pad bytes at o; answers the
// place of a character outside the alphabet, or 4 when the group is sound.
std::size_t DecodeLastGroup(const unsigned char* q, int pad, char* o) {
  std::uint32_t v = 0;
  for (int k = 0; k < 4; ++k) {
    int d = 0;
    if (k < 4 - pad) {
      d = kDecode[q[k]];
      if (d < 0) return static_cast<std::size_t>(k);
    }
    v = v << 6 | static_cast<std::uint32_t>(d);
  }
  o[0] = static_cast<char>(v >> 16);
  if (pad < 2) o[1] = static_cast<char>((v >> 8) & 0xFF);
  if (pad < 1) o[2] = static_cast<char>(v & 0xFF);
  return 4;
}

}  // namespace

std::string CompressString::ToBase64(std::string_view bytes) {
  // Sized once and written by index: the packed results run to megabytes a turn.
  std::string out((bytes.size() + 2) / 3 * 4, '\0');
  EncodeBase64Piece(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out.data());
  return out;
}

std::string CompressString::FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) throw PackedTextError("Packed text is not Base64: its length is not a multiple of 4");
  if (text.empty()) return {};
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t full = text.size() - 4;  // the last quad may hold padding
  const int pad = PaddingOf(in + full);
  std::string out(text.size() / 4 * 3 - static_cast<std::size_t>(pad), '\0');
  char* o = out.data();
  const auto invalid = [&](std::size_t at) {
    return PackedTextError("Packed text is not Base64: invalid character at " + std::to_string(at));
  };
  std::size_t i = 0;
  for (; i < full; i += 4, o += 3) {
    if (!DecodeGroup(in + i, o)) throw invalid(i + FirstInvalidIn(in + i));
  }
  const std::size_t bad = DecodeLastGroup(in + i, pad, o);
  if (bad < 4) throw invalid(i + bad);
  return out;
}

namespace {

// The packed text of text: its byte count, its gzip stream, the whole as Base64. The buffer is
// left unfilled before deflate writes it: it runs to megabytes for a turn's results.
std::string PackGzip(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(INT32_MAX)) throw PackedTextError("Text too long to pack");
  libdeflate_compressor& c = ThreadDeflater();
  const std::size_t bound = 4 + libdeflate_gzip_compress_bound(&c, text.size());
  const auto out = std::make_unique_for_overwrite<char[]>(bound);
  const auto n = static_cast<std::uint32_t>(text.size());
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
  const std::size_t written = libdeflate_gzip_compress(&c, text.data(), text.size(), out.get() + 4, bound - 4);
  if (written == 0) throw PackedTextError("gzip compression failed");
  return CompressString::ToBase64(std::string_view(out.get(), 4 + written));
}

// The text inflated from packed text, handed to sink a piece at a time: sink.Begin(declared
// length, packed byte count) first, then sink.Piece(data, n).
template <class Sink>
void InflatePacked(std::string_view packed, Sink& sink) {
  std::string bytes = CompressString::FromBase64(packed);
  if (bytes.size() < 4) throw PackedTextError("Packed text is too short to hold its length");
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  auto length = static_cast<std::int32_t>(u);
  if (length < 0) throw PackedTextError("Packed text declares a negative length " + std::to_string(length));
  if (length > CompressString::MaxLength) {
    throw PackedTextError("Packed text declares " + std::to_string(length) + " bytes, more than the limit of " +
                          std::to_string(CompressString::MaxLength));
  }
  Inflater& f = ThreadInflater();
  f.s.next_in = reinterpret_cast<Bytef*>(bytes.data() + 4);
  f.s.avail_in = static_cast<uInt>(bytes.size() - 4);
  const auto declared = static_cast<std::size_t>(length);
  sink.Begin(declared, bytes.size());
  // One piece buffer, never filled past the declared length.
  std::string& piece = f.piece;
  piece.resize(std::min(declared, kInflatePiece));
  std::size_t produced = 0;
  const auto refill = [&] {
    f.s.next_out = reinterpret_cast<Bytef*>(piece.data());
    f.s.avail_out = static_cast<uInt>(std::min(piece.size(), declared - produced));
  };
  const auto hand = [&] {
    const auto n = static_cast<std::size_t>(reinterpret_cast<char*>(f.s.next_out) - piece.data());
    if (n != 0) sink.Piece(piece.data(), n);
    produced += n;
  };
  refill();
  for (;;) {
    int rc = inflate(&f.s, Z_NO_FLUSH);
    hand();
    if (rc == Z_STREAM_END) break;
    if (rc != Z_OK && rc != Z_BUF_ERROR) {
      throw PackedTextError(std::string("Packed text is not a valid gzip stream: ") + (f.s.msg ? f.s.msg : "error"));
    }
    if (f.s.avail_out != 0) throw PackedTextError("Packed text ends inside its gzip stream");
    if (produced == declared) {
      // The declared length is full: the stream may only end now.
      char probe = 0;
      f.s.next_out = reinterpret_cast<Bytef*>(&probe);
      f.s.avail_out = 1;
      rc = inflate(&f.s, Z_NO_FLUSH);
      if (f.s.avail_out == 0) {
        throw PackedTextError("Packed text holds more than the declared " + std::to_string(length) + " bytes");
      }
      if (rc == Z_STREAM_END) break;
      if (rc == Z_OK || rc == Z_BUF_ERROR) throw PackedTextError("Packed text ends inside its gzip stream");
      throw PackedTextError(std::string("Packed text is not a valid gzip stream: ") + (f.s.msg ? f.s.msg : "error"));
    }
    refill();
  }
  if (f.s.total_out != static_cast<uLong>(length)) {
    throw PackedTextError("Packed text declares " + std::to_string(length) + " bytes but holds " +
                          std::to_string(f.s.total_out));
  }
}

// Collects the inflated text. It grows with what the stream really inflates to, never past the
// declared length: a few bytes that declare 64 MiB cost a few kilobytes.
struct PackedTextSink {
  std::string Text;
  void Begin(std::size_t declared, std::size_t packedBytes) {
    Text.reserve(std::min(declared, std::max<std::size_t>(kFirstOutput, 4 * packedBytes)));
  }
  void Piece(const char* p, std::size_t n) { Text.append(p, n); }
};

// Decodes the inflated Base64 text as it comes, with FromBase64's checks and messages. Every
// group is decoded as a middle one; a group that fails is kept, and when it turns out to be the
// last one it is judged again with its padding.
struct Base64DecodingSink {
  std::string Bytes;
  std::size_t Consumed = 0;           // characters seen
  std::array<unsigned char, 4> Carry{};  // the start of a group split between pieces
  std::size_t Carried = 0;
  std::size_t BadAt = std::string::npos;  // the start of the first group that failed
  std::array<unsigned char, 4> Bad{};

  void Begin(std::size_t declared, std::size_t packedBytes) {
    Bytes.reserve(std::min(declared, std::max<std::size_t>(kFirstOutput, 16 * packedBytes)) / 4 * 3);
  }
  void Piece(const char* p, std::size_t n) {
    const auto* in = reinterpret_cast<const unsigned char*>(p);
    const std::size_t groupStart = Consumed - Carried;
    Consumed += n;
    if (BadAt != std::string::npos) return;
    std::size_t i = 0;
    std::size_t at = groupStart;
    if (Carried != 0) {
      while (Carried < 4 && i < n) Carry[Carried++] = in[i++];
      if (Carried < 4) return;
      Carried = 0;
      if (!Group(Carry.data(), at)) return;
      at += 4;
    }
    const std::size_t groups = (n - i) / 4;
    const std::size_t old = Bytes.size();
    Bytes.resize(old + 3 * groups);
    char* o = Bytes.data() + old;
    for (std::size_t g = 0; g < groups; ++g, i += 4, at += 4, o += 3) {
      if (!DecodeGroup(in + i, o)) {
        Bytes.resize(static_cast<std::size_t>(o - Bytes.data()));
        Fail(in + i, at);
        return;
      }
    }
    while (i < n) Carry[Carried++] = in[i++];
  }
  bool Group(const unsigned char* q, std::size_t at) {
    char o[3];
    if (!DecodeGroup(q, o)) {
      Fail(q, at);
      return false;
    }
    Bytes.append(o, 3);
    return true;
  }
  void Fail(const unsigned char* q, std::size_t at) {
    BadAt = at;
    std::copy(q, q + 4, Bad.begin());
  }
  // The bytes, or the error FromBase64 gives for the whole text.
  std::string Finish(std::string& error) {
    const auto invalid = [&](std::size_t at) {
      error = "Packed text is not Base64: invalid character at " + std::to_string(at);
      return std::string();
    };
    if (Consumed % 4 != 0) {
      error = "Packed text is not Base64: its length is not a multiple of 4";
      return {};
    }
    if (BadAt == std::string::npos) return std::move(Bytes);
    if (BadAt + 4 != Consumed) return invalid(BadAt + FirstInvalidIn(Bad.data()));
    // The last group, with its padding.
    const int pad = PaddingOf(Bad.data());
    char o[3];
    const std::size_t bad = DecodeLastGroup(Bad.data(), pad, o);
    if (bad < 4) return invalid(BadAt + bad);
    Bytes.append(o, static_cast<std::size_t>(3 - pad));
    return std::move(Bytes);
  }
};

}  // namespace

std::string CompressString::Compress(std::string_view text) { return PackGzip(text); }

std::string CompressString::CompressBase64Of(std::string_view bytes) { return Compress(ToBase64(bytes)); }

std::string CompressString::Decompress(std::string_view packed) {
  PackedTextSink sink;
  InflatePacked(packed, sink);
  return std::move(sink.Text);
}

std::string CompressString::DecompressBase64(std::string_view packed, std::string& base64Error) {
  Base64DecodingSink sink;
  InflatePacked(packed, sink);
  return sink.Finish(base64Error);
}

}  // namespace Torvane::Utils::Serializable
