// The one-pass forms of packing and unpacking Base64 text against the two steps they replace:
// the same packed bytes, the same bytes back, and the same errors in the same order.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "data_keepers/serialize/CompressString.h"

namespace Torvane::Utils::Serializable {
namespace {

// Random bytes, or bytes with long repeats (so deflate finds matches across piece boundaries).
std::string SampleBytes(std::size_t n, bool repetitive, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) {
    if (repetitive && i >= 300 && rng() % 4 != 0) {
      s[i] = s[i - 1 - rng() % 299];
    } else {
      s[i] = static_cast<char>(rng() & (repetitive ? 0x0F : 0xFF));
    }
  }
  return s;
}

std::string TwoStepError(std::string_view packed) {
  std::string text = CompressString::Decompress(packed);
  try {
    CompressString::FromBase64(text);
  } catch (const PackedTextError& e) {
    return e.what();
  }
  return {};
}

TEST(PackedBase64, OnePassPacksTheSameBytes) {
  // Sizes around the pieces the text is inflated in (64 KiB: 16 Ki groups of three bytes) and
  // the last group's lengths.
  const std::size_t piece = 16 * 1024 * 3;
  const std::size_t sizes[] = {0, 1, 2, 3, 4, piece - 1, piece, piece + 1, piece + 2, 3 * piece + 1, 700001};
  for (std::size_t n : sizes) {
    for (bool repetitive : {false, true}) {
      const std::string bytes = SampleBytes(n, repetitive, static_cast<unsigned>(n));
      const std::string packed = CompressString::CompressBase64Of(bytes);
      EXPECT_EQ(packed, CompressString::Compress(CompressString::ToBase64(bytes))) << n << ' ' << repetitive;
      std::string error;
      EXPECT_EQ(CompressString::DecompressBase64(packed, error), bytes) << n << ' ' << repetitive;
      EXPECT_EQ(error, "");
    }
  }
}

TEST(PackedBase64, OnePassUnpackingFailsAsTheTwoSteps) {
  // Inner texts that are not Base64, with faults in a middle group, in the last group, in a
  // group split between inflated pieces (64 KiB), and in padding.
  const std::string good(70000 * 4, 'Q');
  auto at = [&](std::size_t i, std::string_view with) { return std::string(good).replace(i, with.size(), with); };
  const std::string texts[] = {
      "A",        "AAAAA",          "!AAA",           "AAAA!AAA",       "AA=A",           "A===",
      "AAAAA===", "AAAA=AAA",       "AAAAAA=A",       "AA==AAAA",       "AAA=",           "AA==",
      at(65535, "!"), at(65536, "!"), at(65534, "=="), at(good.size() - 4, "A=A="), at(good.size() - 8, "AA=="),
      at(good.size() - 1, "="), at(good.size() - 2, "=="), at(good.size() - 3, "!=="), good + "AB",
  };
  for (const std::string& text : texts) {
    const std::string packed = CompressString::Compress(text);
    std::string error;
    const std::string bytes = CompressString::DecompressBase64(packed, error);
    const std::string expected = TwoStepError(packed);
    EXPECT_EQ(error, expected) << text.substr(0, 12) << " (" << text.size() << ")";
    if (expected.empty()) {
      EXPECT_EQ(bytes, CompressString::FromBase64(text));
    } else {
      EXPECT_EQ(bytes, "");
    }
  }
}

TEST(PackedBase64, GzipFaultsComeBeforeBase64Faults) {
  // A broken gzip stream around a text that is not Base64 either: the gzip fault is the one named.
  std::string bytes = CompressString::FromBase64(CompressString::Compress("AA!A"));
  std::string badCheck = bytes;
  badCheck[bytes.size() - 8] = static_cast<char>(badCheck[bytes.size() - 8] ^ 1);  // the CRC of the trailer
  for (const std::string& broken : {bytes.substr(0, bytes.size() - 3), badCheck}) {
    const std::string packed = CompressString::ToBase64(broken);
    std::string error;
    std::string twoSteps;
    try {
      CompressString::Decompress(packed);
    } catch (const PackedTextError& e) {
      twoSteps = e.what();
    }
    ASSERT_NE(twoSteps, "");
    try {
      CompressString::DecompressBase64(packed, error);
      ADD_FAILURE() << "no error for a broken stream";
    } catch (const PackedTextError& e) {
      EXPECT_EQ(std::string(e.what()), twoSteps);
    }
    EXPECT_EQ(error, "");
  }
}

}  // namespace
}  // namespace Torvane::Utils::Serializable
