#pragma once
// The music: one track at a time, looping unless told otherwise; a new track cross-fades with
// the one before (the old fades out while the new fades in, on two voices), and stopping can
// fade out. Volume and mute are the channel's own, apart from the sound source's. Main thread
// only.
#include <array>
#include <string_view>

#include "platform_audio/AudioClip.h"

namespace Torvane::Platform::Audio {

class AudioDevice;

class MusicChannel {
 public:
  // Channels `first` and `first + 1`.
  MusicChannel(AudioDevice& device, int first);

  // Starts `clip` over `fadeSeconds` while the current track fades out over the same time
  // (0: at once). The track that is already playing (and not fading out) goes on untouched.
  // False (nothing changes) for a null clip.
  bool Play(const ClipRef& clip, float fadeSeconds = 0, bool loop = true);
  bool Play(std::string_view name, float fadeSeconds = 0, bool loop = true);
  void Stop(float fadeSeconds = 0);

  bool IsPlaying() const;
  // The track last started, while it plays (fading in included, fading out not).
  ClipRef Current() const;
  // Voices sounding now: 2 during a cross-fade.
  int Voices() const;

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

 private:
  int Level() const;
  AudioDevice* device_;
  int first_;
  int current_ = 0;  // which of the two voices carries the current track
  std::array<ClipRef, 2> held_;
  float volume_ = 1;
  bool mute_ = false;
};

}  // namespace Torvane::Platform::Audio
