#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include "platform/EngineLog.h"
#include "platform/MainThread.h"
#include "platform/Resources.h"
#include "platform_audio/AudioDevice.h"

namespace Torvane::Platform::Audio::Testing {
namespace {

using namespace std::chrono_literals;

// A mono 16-bit WAV of a sine tone at `amplitude` (0 to 1) of full scale.
void WriteTone(const std::filesystem::path& file, float seconds, float amplitude, int rate = 22050) {
  const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
  std::vector<std::int16_t> samples(frames);
  for (std::uint32_t i = 0; i < frames; ++i) {
    samples[i] = static_cast<std::int16_t>(std::lround(amplitude * 32767 * std::sin(2 * 3.14159265 * 440 * i / rate)));
  }
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = frames * 2;
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// A mono Ogg Vorbis file of a sine tone, encoded here.
void WriteOggTone(const std::filesystem::path& file, float seconds, float amplitude, int rate = 22050) {
  vorbis_info info;
  vorbis_info_init(&info);
  ASSERT_EQ(vorbis_encode_init_vbr(&info, 1, rate, 0.3f), 0);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);
  std::ofstream out(file, std::ios::binary);
  ogg_page page;
  auto writePages = [&](bool flush) {
    while (flush ? ogg_stream_flush(&stream, &page) != 0 : ogg_stream_pageout(&stream, &page) != 0) {
      out.write(reinterpret_cast<const char*>(page.header), page.header_len);
      out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  };
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  writePages(true);
  const int frames = static_cast<int>(seconds * static_cast<float>(rate));
  float** buffer = vorbis_analysis_buffer(&dsp, frames);
  for (int i = 0; i < frames; ++i) {
    buffer[0][i] = amplitude * static_cast<float>(std::sin(2 * 3.14159265 * 440 * i / rate));
  }
  vorbis_analysis_wrote(&dsp, frames);
  vorbis_analysis_wrote(&dsp, 0);  // the end
  ogg_packet packet;
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
      ogg_stream_packetin(&stream, &packet);
      writePages(false);
    }
  }
  writePages(true);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
}

// Polls until `done` holds or `limit` passes; answers whether it held.
template <class F>
bool Within(std::chrono::milliseconds limit, F&& done) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// Plays through SDL's silent driver: the mixer runs in real time as with a sound card, so what
// plays ends when its clip ends and the mixed output can be measured.
class AudioTest : public ::testing::Test {
 protected:
  static std::filesystem::path Folder() {
    return std::filesystem::temp_directory_path() / ("torvane-audio-" + std::to_string(::getpid()));
  }
  static void SetUpTestSuite() {
    WriteTone(Folder() / "Audio" / "Beep.wav", 0.2f, 0.8f);
    WriteTone(Folder() / "Audio" / "Hum.wav", 0.3f, 0.5f);
    WriteTone(Folder() / "Audio" / "Theme.wav", 0.5f, 0.4f);
    WriteOggTone(Folder() / "Audio" / "Chime.ogg", 0.4f, 0.7f);
    std::ofstream(Folder() / "Audio" / "Broken.wav") << "not a sound";
    Resources::SetRoot(Folder());
    MainThread::Record();  // the log's listeners hear this thread
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
    Resources::SetRoot({});
  }
  static AudioOptions Silent() {
    AudioOptions o;
    o.Driver = "dummy";
    return o;
  }
  // The output's peak over the next `span`.
  float PeakOver(std::chrono::milliseconds span) {
    device.OutputPeak();
    std::this_thread::sleep_for(span);
    return device.OutputPeak();
  }
  // The peak once a change has reached the output: a buffer the mixer was filling when the
  // volume, mute or pause changed still carries the old level, and on a busy machine it can
  // land after the peak was reset, so one span is let go by first.
  float SettledPeakOver(std::chrono::milliseconds span) {
    PeakOver(span);
    return PeakOver(span);
  }

  AudioDevice device{Silent()};
};

TEST_F(AudioTest, AClipPlaysThroughTheSilentDriverForItsLengthAndLoopsUntilStopped) {
  EXPECT_EQ(device.DriverName(), "dummy");
  AudioSource& sound = device.Sound();
  const ClipRef beep = device.Clip("Audio/Beep");
  ASSERT_NE(beep, nullptr);
  EXPECT_NEAR(beep->Length(), 0.2f, 0.01f);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(sound.Play(beep));
  EXPECT_TRUE(sound.IsPlaying());
  EXPECT_EQ(sound.Clip(), beep);
  EXPECT_GT(PeakOver(100ms), 0.6f);  // the tone reaches the output at its own level
  ASSERT_TRUE(Within(2000ms, [&] { return !sound.IsPlaying(); }));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms);
  EXPECT_EQ(sound.Clip(), nullptr);
  EXPECT_LT(PeakOver(100ms), 0.01f);

  sound.Play(beep, true);
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(sound.IsPlaying());
  // A one-shot over the loop; pausing holds both, and silences the output.
  EXPECT_TRUE(sound.PlayOneShot("Audio/Hum"));
  sound.Pause();
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_LT(SettledPeakOver(100ms), 0.01f);
  sound.Unpause();
  EXPECT_TRUE(sound.IsPlaying());
  sound.Stop();
  EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(AudioTest, VolumeAndMuteScaleWhatReachesTheOutput) {
  AudioSource& sound = device.Sound();
  sound.Play("Audio/Beep", true);
  const float full = SettledPeakOver(80ms);
  sound.SetVolume(0.5f);
  const float half = SettledPeakOver(80ms);
  EXPECT_NEAR(half, full / 2, 0.05f);
  sound.SetMute(true);
  EXPECT_LT(SettledPeakOver(80ms), 0.01f);
  EXPECT_TRUE(sound.IsPlaying());  // muted, not stopped
  sound.SetMute(false);
  EXPECT_NEAR(SettledPeakOver(80ms), half, 0.05f);
  EXPECT_FLOAT_EQ(sound.Volume(), 0.5f);
  sound.SetVolume(3);
  EXPECT_FLOAT_EQ(sound.Volume(), 1);
  // The music's volume is its own.
  sound.Stop();
  device.Music().SetVolume(0);
  device.Music().Play("Audio/Theme");
  EXPECT_LT(PeakOver(80ms), 0.01f);
}

TEST_F(AudioTest, MusicCrossFadesToANewTrackAndKeepsTheSameOnePlaying) {
  MusicChannel& music = device.Music();
  const ClipRef theme = device.Clip("Audio/Theme"), hum = device.Clip("Audio/Hum");
  ASSERT_TRUE(music.Play(theme));
  EXPECT_EQ(music.Current(), theme);
  std::this_thread::sleep_for(700ms);  // longer than the track: it loops
  EXPECT_TRUE(music.IsPlaying());
  music.Play(theme, 0.3f);  // already playing: goes on
  EXPECT_EQ(music.Voices(), 1);

  music.Play(hum, 0.3f);
  EXPECT_EQ(music.Current(), hum);
  EXPECT_EQ(music.Voices(), 2);  // the old one fading out under the new one
  ASSERT_TRUE(Within(2000ms, [&] { return music.Voices() == 1; }));
  EXPECT_EQ(music.Current(), hum);

  music.Stop(0.2f);
  EXPECT_EQ(music.Current(), nullptr);
  EXPECT_TRUE(Within(2000ms, [&] { return !music.IsPlaying(); }));
  music.Play(theme);
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioTest, ClipsAreKeptAndAMissingOneIsTheEngineLogsError) {
  EXPECT_EQ(device.Clip("Audio/Beep"), device.Clip("Audio/Beep"));
  EXPECT_EQ(device.Clip("Audio/Beep.wav")->Length(), device.Clip("Audio/Beep")->Length());
  const std::size_t kept = device.CachedClips();
  std::vector<std::pair<LogType, std::string>> lines;
  const auto id = EngineLog::AddListener(
      [&lines](const std::string& message, const std::string&, LogType type) { lines.emplace_back(type, message); });
  EXPECT_FALSE(device.Sound().Play("Audio/Nothing"));
  EXPECT_FALSE(device.Music().Play("../Audio/Beep"));  // outside the resources folder
  EXPECT_EQ(device.Clip("Audio/Broken"), nullptr);
  EngineLog::RemoveListener(id);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (std::pair<LogType, std::string>{LogType::Error, "asset not found: Audio/Nothing"}));
  EXPECT_EQ(lines[1], (std::pair<LogType, std::string>{LogType::Error, "asset not found: ../Audio/Beep"}));
  EXPECT_EQ(lines[2].first, LogType::Error);
  EXPECT_TRUE(lines[2].second.starts_with("cannot decode audio clip Audio/Broken")) << lines[2].second;
  EXPECT_EQ(device.CachedClips(), kept);
  EXPECT_FALSE(device.Sound().IsPlaying());

  // A clip dropped from the cache while it plays plays on.
  device.Sound().Play("Audio/Beep");
  device.ClearCache();
  EXPECT_EQ(device.CachedClips(), 0u);
  EXPECT_GT(PeakOver(100ms), 0.5f);
}

TEST_F(AudioTest, ClipsDecodeFromBytesAsFromFilesAndBadBytesGiveNone) {
  auto bytesOf = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const ClipRef wav = device.Decode("Beep", bytesOf(Folder() / "Audio" / "Beep.wav"));
  const ClipRef ogg = device.Decode("Chime", bytesOf(Folder() / "Audio" / "Chime.ogg"));
  ASSERT_NE(wav, nullptr);
  ASSERT_NE(ogg, nullptr);
  EXPECT_EQ(wav->Name(), "Beep");
  EXPECT_FLOAT_EQ(wav->Length(), device.Clip("Audio/Beep")->Length());
  EXPECT_NEAR(ogg->Length(), 0.4f, 0.02f);
  EXPECT_EQ(device.CachedClips(), 1u);  // decoded clips are not kept
  EXPECT_EQ(device.Decode("Broken", "not a sound"), nullptr);
  EXPECT_EQ(device.Decode("Empty", ""), nullptr);
  EXPECT_TRUE(device.Sound().PlayOneShot(wav));
  EXPECT_GT(PeakOver(100ms), 0.5f);
}

TEST_F(AudioTest, OggVorbisClipsPlayLikeWaveOnes) {
  const ClipRef chime = device.Clip("Audio/Chime");
  ASSERT_NE(chime, nullptr);
  EXPECT_NEAR(chime->Length(), 0.4f, 0.03f);
  ASSERT_TRUE(device.Music().Play(chime, 0, false));
  EXPECT_GT(PeakOver(80ms), 0.4f);
  EXPECT_TRUE(Within(2000ms, [&] { return !device.Music().IsPlaying(); }));
}

TEST_F(AudioTest, OnlyOneDeviceOpensAtATime) {
  EXPECT_THROW(AudioDevice{Silent()}, std::runtime_error);
}

// A machine whose default driver does not open (here: the one named by SDL_AUDIODRIVER does not
// exist) plays through the silent driver; a driver asked for by name does not fall back.
TEST(AudioDeviceTest, WithoutAWorkingDefaultDriverTheSilentOneIsUsed) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    AudioDevice device;
    EXPECT_EQ(device.DriverName(), "dummy");
  }
  AudioOptions named;
  named.Driver = "no-such-driver";
  EXPECT_THROW(AudioDevice{named}, std::runtime_error);
  ::unsetenv("SDL_AUDIODRIVER");
  AudioDevice again{AudioOptions{.Driver = "dummy"}};  // a refused device left nothing open
  EXPECT_EQ(again.DriverName(), "dummy");
}

}  // namespace
}  // namespace Torvane::Platform::Audio::Testing
