/*
 * Plays sounds on a run of mixer channels: the first carries the replaceable clip, the rest form a
 * group for one-shots. Each channel has a slot in held_ that keeps its clip alive while the mixer
 * reads the chunk. Volume, mute and pause are stored here as well as applied to the channels, so
 * they also govern sounds started later.
 */
#include "platform_audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform_audio/AudioDevice.h"

namespace Torvane::Platform::Audio {

namespace {
constexpr int OneShotGroup = 1;
}

AudioSource::AudioSource(AudioDevice& device, int first, int voices)
    : device_(&device), first_(first), voices_(voices), held_(static_cast<std::size_t>(1 + voices)) {
  Mix_GroupChannels(first_ + 1, first_ + voices_, OneShotGroup);
  for (int c = first_; c <= first_ + voices_; ++c) ApplyVolume(c);
}

void AudioSource::ApplyVolume(int channel) const {
  Mix_Volume(channel, mute_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

bool AudioSource::Play(const ClipRef& clip, bool loop) {
  if (clip == nullptr) return false;
  // Halting first ends the mixer's use of the old chunk, since the slot overwritten next may hold
  // its last reference.
  Mix_HaltChannel(first_);
  held_[0] = clip;
  Mix_PlayChannel(first_, clip->Chunk(), loop ? -1 : 0);
  // Stop does not clear the pause, so a clip started during one waits for Unpause.
  if (paused_) Mix_Pause(first_);
  return true;
}

bool AudioSource::Play(std::string_view name, bool loop) { return Play(device_->Clip(name), loop); }

bool AudioSource::PlayOneShot(const ClipRef& clip) {
  if (clip == nullptr) return false;
  int channel = Mix_GroupAvailable(OneShotGroup);
  if (channel < 0) {
    channel = Mix_GroupOldest(OneShotGroup);
    if (channel < 0) channel = first_ + 1;
    Mix_HaltChannel(channel);
  }
  // Slots count from the source's first channel: with first_ at 2, channel 5 uses slot 3.
  held_[static_cast<std::size_t>(channel - first_)] = clip;
  Mix_PlayChannel(channel, clip->Chunk(), 0);
  if (paused_) Mix_Pause(channel);
  return true;
}

bool AudioSource::PlayOneShot(std::string_view name) { return PlayOneShot(device_->Clip(name)); }

void AudioSource::Stop() {
  for (int c = first_; c <= first_ + voices_; ++c) Mix_HaltChannel(c);
  std::fill(held_.begin(), held_.end(), nullptr);
}

void AudioSource::Pause() {
  paused_ = true;
  for (int c = first_; c <= first_ + voices_; ++c) Mix_Pause(c);
}

void AudioSource::Unpause() {
  paused_ = false;
  for (int c = first_; c <= first_ + voices_; ++c) Mix_Resume(c);
}

bool AudioSource::IsPlaying() const {
  // Mix_Playing counts paused channels as playing, so the flag has to be checked first.
  if (paused_) return false;
  for (int c = first_; c <= first_ + voices_; ++c) {
    if (Mix_Playing(c) != 0) return true;
  }
  return false;
}

ClipRef AudioSource::Clip() const { return Mix_Playing(first_) != 0 ? held_[0] : nullptr; }

void AudioSource::SetVolume(float volume) {
  // NaN would pass through clamp unchanged, so it is turned into silence here.
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  for (int c = first_; c <= first_ + voices_; ++c) ApplyVolume(c);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  for (int c = first_; c <= first_ + voices_; ++c) ApplyVolume(c);
}

}  // namespace Torvane::Platform::Audio
