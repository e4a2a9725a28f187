/*
 * Checks the built audio folder against the SoundType enum: each enumerator needs a WAV file named
 * after it, with a 44-byte header for 16-bit mono PCM and the same bytes as ClipSynth::Make
 * returns for that value. The two readers below take header fields and samples out of the file's
 * raw bytes. The audio after the header goes into a set, which shows up two sounds with the same
 * samples.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "data_keepers/serialize/EnumInfo.h"
#include "ui_toolkit/audio/ClipSynth.h"
#include "ui_toolkit/audio/SoundType.h"

namespace Torvane::Core::Audio {
namespace {

// Reads little-endian whatever the host's byte order: bytes 2C 00 00 00 give 44. The cast to
// unsigned char keeps a byte of 0x80 or more from sign-extending. The caller makes sure that at +
// 3 is inside the string.
std::uint32_t U32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(k)]);
  return v;
}
std::uint16_t U16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

TEST(SoundClips, EverySoundHasADistinctValidWavClipOfItsKind) {
  const std::filesystem::path folder = std::filesystem::path(TORVANE_BUILT_RESOURCES_DIR) / "Audio";
  std::set<std::string> seen;
  for (const auto& entry : Common::IO::Serialize::EnumTypeOf<SoundType>().Entries) {
    SCOPED_TRACE(std::string(entry.Name));
    std::ifstream in(folder / (std::string(entry.Name) + ".wav"), std::ios::binary);
    ASSERT_TRUE(in) << "no clip";
    const std::string wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Stops the test here, because the fixed offsets below would read past the end of a shorter
    // file.
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(U32(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(U16(wav, 20), 1);  // PCM
    EXPECT_EQ(U16(wav, 22), 1);  // mono
    EXPECT_EQ(U32(wav, 24), static_cast<std::uint32_t>(ClipSynth::SampleRate));
    EXPECT_EQ(U16(wav, 34), 16);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(U32(wav, 40), wav.size() - 44);
    const double seconds = static_cast<double>(wav.size() - 44) / 2 / ClipSynth::SampleRate;
    if (IsMusic(entry.Value)) {
      EXPECT_GE(seconds, 8.0);
    } else {
      EXPECT_LE(seconds, 3.5);
    }
    int peak = 0;
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2) peak = std::max(peak, std::abs(static_cast<std::int16_t>(U16(wav, i))));
    EXPECT_GT(peak, 20000) << "silent";
    EXPECT_TRUE(seen.insert(wav.substr(44)).second) << "the same sound as another clip";
    // The clip is the synthesiser's, and the synthesiser gives the same bytes every time.
    EXPECT_TRUE(wav == ClipSynth::Make(entry.Value));
  }
  // A new SoundType needs this count raised as well as a clip.
  EXPECT_EQ(seen.size(), 64u);
}

}  // namespace
}  // namespace Torvane::Core::Audio
