#pragma once
// The one source of sounds: a clip played on it replaces what it played (looping or once), and
// one-shot clips play over whatever it plays, several at a time. Volume and mute cover all of
// them; pausing holds all of them. Main thread only.
#include <string_view>
#include <vector>

#include "platform_audio/AudioClip.h"

namespace Torvane::Platform::Audio {

class AudioDevice;

class AudioSource {
 public:
  // Channels `first` .. `first + 1 + voices - 1`: the source's own, then the one-shot voices.
  AudioSource(AudioDevice& device, int first, int voices);

  // False (nothing changes) for a null clip.
  bool Play(const ClipRef& clip, bool loop = false);
  // The clip of a resource name (see AudioDevice::Clip); false when there is none.
  bool Play(std::string_view name, bool loop = false);
  // Once, over what plays; with every voice busy, the oldest one-shot makes room.
  bool PlayOneShot(const ClipRef& clip);
  bool PlayOneShot(std::string_view name);
  void Stop();
  void Pause();
  void Unpause();

  // Something of the source sounds (paused sounds do not).
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  // The looping or single clip last given to Play, while it plays.
  ClipRef Clip() const;

  float Volume() const { return volume_; }
  // 0 to 1.
  void SetVolume(float volume);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

 private:
  void ApplyVolume(int channel) const;
  AudioDevice* device_;
  int first_;
  int voices_;
  std::vector<ClipRef> held_;  // per channel: the clip it plays, kept alive
  float volume_ = 1;
  bool mute_ = false;
  bool paused_ = false;
};

}  // namespace Torvane::Platform::Audio
