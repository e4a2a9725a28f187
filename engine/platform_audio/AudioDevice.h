#pragma once
// The sound output: opens SDL's audio device through SDL2_mixer, decodes clips by resource name
// and keeps them, and carries the one sound source and the one music channel. When the machine
// has no sound device (CI, servers) it plays through SDL's silent "dummy" driver, which runs
// the same mixing in real time, so everything behaves as with sound. One device at a time.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform_audio/AudioClip.h"
#include "platform_audio/AudioSource.h"
#include "platform_audio/MusicChannel.h"

namespace Torvane::Platform::Audio {

struct AudioOptions {
  // An SDL audio driver by name ("dummy", "pulseaudio", "alsa", ...); empty: the machine's
  // default ($SDL_AUDIODRIVER or SDL's choice), falling back to "dummy" when it cannot open.
  std::string Driver;
  int Frequency = 44100;
  // One-shot sounds that may play over each other.
  int Voices = 8;
};

class AudioDevice {
 public:
  // Throws std::runtime_error when no driver opens (not even "dummy"), or when another device
  // is open.
  explicit AudioDevice(AudioOptions options = {});
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The driver in use.
  const std::string& DriverName() const { return driver_; }

  // The clip of a resource name below the resources folder: "Audio/Click" is Audio/Click.wav
  // or Audio/Click.ogg (or the name itself when it has its extension). Decoded on first use and
  // kept. Null when there is none, with the engine log's error "asset not found: " plus the
  // name (names that leave the resources folder find nothing), or when it cannot be decoded.
  ClipRef Clip(std::string_view name);
  // A clip decoded from the bytes of a WAV or Ogg Vorbis file (assets found elsewhere than the
  // resources folder), not kept. Null, with the engine log's error, when they do not decode.
  ClipRef Decode(std::string_view name, std::string_view bytes);
  // Drops the kept clips (those playing stay alive until they end).
  void ClearCache() { clips_.clear(); }
  std::size_t CachedClips() const { return clips_.size(); }

  // The largest sample (0 to 1) of what the device mixed since the last call: a level meter of
  // the real output, silent drivers included.
  float OutputPeak();

  AudioSource& Sound() { return *sound_; }
  MusicChannel& Music() { return *music_; }

 private:
  ClipRef Wrap(std::string_view name, Mix_Chunk* chunk) const;
  std::string driver_;
  int frequency_ = 0;
  int channels_ = 0;
  int bytesPerSample_ = 2;
  std::map<std::string, ClipRef, std::less<>> clips_;
  std::unique_ptr<AudioSource> sound_;
  std::unique_ptr<MusicChannel> music_;
};

}  // namespace Torvane::Platform::Audio
