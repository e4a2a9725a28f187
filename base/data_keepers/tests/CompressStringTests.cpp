/*
 * Checks the packed text format: a four-byte little-endian length, then a gzip stream, all written
 * as Base64. Round trips alone would miss a mistake made alike in packing and unpacking, so the
 * tests also look at the raw bytes, read text packed by other tools and compare Base64 with a slow
 * second encoder. The last test damages a good value in one place at a time and expects a message
 * naming that fault.
 */
#include <gtest/gtest.h>

#include <string>

#include "data_keepers/serialize/CompressString.h"

namespace Torvane::Utils::Serializable {
namespace {

std::string Bytes(std::string_view packed) { return CompressString::FromBase64(packed); }

TEST(CompressString, LayoutIsLengthThenGzip) {
  std::string packed = CompressString::Compress("");
  std::string b = Bytes(packed);
  // Four length bytes plus the smallest gzip frame, a 10-byte header and an 8-byte trailer.
  ASSERT_GE(b.size(), 4u + 18u);
  EXPECT_EQ(b.substr(0, 4), std::string(4, '\0'));
  EXPECT_EQ(static_cast<unsigned char>(b[4]), 0x1f);  // gzip magic
  EXPECT_EQ(static_cast<unsigned char>(b[5]), 0x8b);
  EXPECT_EQ(CompressString::Decompress(packed), "");

  // The length counts UTF-8 bytes, not characters.
  const std::string text = "Привет, мир! ✓ 𝄞";
  b = Bytes(CompressString::Compress(text));
  std::uint32_t n = 0;
  // Puts the length together from the lowest byte up. The cast to unsigned char keeps a byte above
  // 127 from being sign-extended into the higher bits.
  for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) << (8 * i);
  EXPECT_EQ(n, text.size());
  EXPECT_EQ(CompressString::Decompress(CompressString::Compress(text)), text);
  std::string big(200000, 'x');
  // Breaks the run of 'x' at every seventh position with a changing letter: 'a' at 0, 'h' at 7,
  // 'o' at 14.
  for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
  EXPECT_EQ(CompressString::Decompress(CompressString::Compress(big)), big);
}

TEST(CompressString, ReadsTextPackedByIndependentTools) {
  // printf '%s' '{"Name":"Привет, мир","Value":42}' > t; 4-byte LE length 42, then `gzip -n -c t`,
  // the whole as `base64 -w0`.
  const char* packed = "KgAAAB+LCAAAAAAAAAOrVvJLzE1VslK6MP9iw4UdFzZd2HqxSUfhwp4LOy42KOkohSXmlAKlTYxqAcNbqV0qAAAA";
  // The text has 33 characters but 42 bytes, since each of its nine Cyrillic letters takes two.
  EXPECT_EQ(CompressString::Decompress(packed), R"({"Name":"Привет, мир","Value":42})");
}

TEST(CompressString, Base64Forms) {
  struct Case {
    const char* Bytes;
    const char* Text;
  };
  const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xff\xfe", "//4="}};
  for (const auto& c : cases) {
    EXPECT_EQ(CompressString::ToBase64(c.Bytes), c.Text);
    EXPECT_EQ(CompressString::FromBase64(c.Text), c.Bytes);
  }
  // Every byte value in every position of a group of three, with each length of the last group.
  std::string all;
  // 7 is odd, so each run of 256 steps gives every byte value once; i / 256 shifts the sequence
  // from one run to the next.
  for (int i = 0; i < 3 * 256; ++i) all += static_cast<char>((i * 7 + i / 256) & 0xFF);
  // The text bit by bit: six bits a character, the last group filled with zero bits and "=".
  const auto byBits = [](const std::string& bytes) {
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t bit = 0; bit < bytes.size() * 8; bit += 6) {
      int v = 0;
      for (std::size_t k = bit; k < bit + 6; ++k) {
        // Bits past the end count as zero. For "f", 01100110, the groups are 011001 = 25, 'Z', and
        // 100000 = 32, 'g'; padding then makes "Zg==".
        const bool set = k < bytes.size() * 8 && (static_cast<unsigned char>(bytes[k / 8]) >> (7 - k % 8) & 1) != 0;
        v = v * 2 + (set ? 1 : 0);
      }
      text += alphabet[v];
    }
    while (text.size() % 4 != 0) text += '=';
    return text;
  };
  // And every 12-bit value in both halves of a group.
  std::string halves;
  // Three bytes hold v twice, as two 12-bit halves: v = 0xABC gives AB CA BC.
  for (unsigned v = 0; v < 4096; ++v) {
    halves += static_cast<char>(v >> 4);
    halves += static_cast<char>(((v & 15) << 4) | (v >> 8));
    halves += static_cast<char>(v & 255);
  }
  EXPECT_EQ(CompressString::ToBase64(halves), byBits(halves));
  // 768 is a multiple of three, so the cuts leave three, two and one bytes in the last group.
  for (std::size_t cut : {all.size(), all.size() - 1, all.size() - 2}) {
    const std::string bytes = all.substr(0, cut);
    EXPECT_EQ(CompressString::ToBase64(bytes), byBits(bytes)) << cut;
    EXPECT_EQ(CompressString::FromBase64(CompressString::ToBase64(bytes)), bytes) << cut;
  }
}

TEST(CompressString, MalformedPackedTextFails) {
  auto pack = [](std::string bytes) { return CompressString::ToBase64(bytes); };
  std::string good = Bytes(CompressString::Compress("hello hello hello"));
  // Replaces only the length in front of an intact gzip stream. Shifting as unsigned turns -1 into
  // four 0xFF bytes.
  auto withLength = [&](std::int32_t n) {
    std::string b = good;
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((static_cast<std::uint32_t>(n) >> (8 * i)) & 0xFF);
    return pack(b);
  };
  struct Case {
    std::string Packed;
    const char* Message;
  };
  // The good text unpacks to 17 bytes, so a declared 5 is too small and 100 too large. The string
  // with zero bytes needs its size, 9, given, or it would end at the first zero. Cutting 6 bytes
  // leaves only part of the 8-byte gzip trailer.
  const Case cases[] = {
      {"not base64!", "not Base64"},
      {"Zm9=v", "not Base64"},
      {"Zg==Zg==", "invalid character at 2"},
      {"Zm9vZ!8=", "invalid character at 5"},
      {"Zm9vZm8!", "invalid character at 7"},
      {pack("abc"), "too short"},
      {withLength(-1), "negative length"},
      {withLength(CompressString::MaxLength + 1), "more than the limit"},
      {withLength(5), "more than the declared"},
      {withLength(100), "holds 17"},
      {pack(std::string("\x05\0\0\0hello", 9)), "not a valid gzip stream"},
      {pack(good.substr(0, good.size() - 6)), "ends inside"},
  };
  for (const auto& c : cases) {
    try {
      CompressString::Decompress(c.Packed);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.Packed;
    } catch (const PackedTextError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.Packed << " -> " << e.what();
    }
  }
}

}  // namespace
}  // namespace Torvane::Utils::Serializable
