/*
 * Alternates music between two mixer channels so that one track can fade out under the next.
 * current_ names the voice started last, and held_ keeps both clips alive during the overlap. A
 * slot is not emptied when its track ends, so whether something plays is asked of the mixer, not
 * read from held_.
 */
#include "platform_audio/MusicChannel.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform_audio/AudioDevice.h"

namespace Torvane::Platform::Audio {

namespace {
// Negative, NaN and tiny times give 0, which callers treat as no fade; 1.5 s gives 1500.
int Millis(float seconds) { return seconds > 0 ? static_cast<int>(std::lround(seconds * 1000)) : 0; }
}  // namespace

MusicChannel::MusicChannel(AudioDevice& device, int first) : device_(&device), first_(first) {
  Mix_Volume(first_, Level());
  Mix_Volume(first_ + 1, Level());
}

int MusicChannel::Level() const { return mute_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)); }

bool MusicChannel::Play(const ClipRef& clip, float fadeSeconds, bool loop) {
  if (clip == nullptr) return false;
  const int now = first_ + current_;
  // A track that is fading out does not count as playing here, so asking for it again starts it
  // afresh on the other voice.
  if (held_[static_cast<std::size_t>(current_)] == clip && Mix_Playing(now) != 0 && Mix_FadingChannel(now) != MIX_FADING_OUT) {
    return true;
  }
  const int ms = Millis(fadeSeconds);
  // The current track fades out on its voice while the new one fades in on the other.
  if (Mix_Playing(now) != 0) {
    if (ms > 0) {
      Mix_FadeOutChannel(now, ms);
    } else {
      Mix_HaltChannel(now);
    }
  }
  // With quick changes from A to B to C, A and C share a voice, so C cuts off whatever is left of
  // A's fade.
  current_ = 1 - current_;
  const int next = first_ + current_;
  Mix_HaltChannel(next);  // a track still fading out there from an earlier change
  held_[static_cast<std::size_t>(current_)] = clip;
  Mix_Volume(next, Level());
  const int loops = loop ? -1 : 0;
  if (ms > 0) {
    Mix_FadeInChannel(next, clip->Chunk(), loops, ms);
  } else {
    Mix_PlayChannel(next, clip->Chunk(), loops);
  }
  return true;
}

bool MusicChannel::Play(std::string_view name, float fadeSeconds, bool loop) {
  return Play(device_->Clip(name), fadeSeconds, loop);
}

void MusicChannel::Stop(float fadeSeconds) {
  const int ms = Millis(fadeSeconds);
  for (int c = first_; c <= first_ + 1; ++c) {
    if (Mix_Playing(c) == 0) continue;
    // Only the current voice fades; a track already on its way out from a change is cut at once.
    if (ms > 0 && c == first_ + current_) {
      Mix_FadeOutChannel(c, ms);
    } else {
      Mix_HaltChannel(c);
    }
  }
}

bool MusicChannel::IsPlaying() const { return Mix_Playing(first_) != 0 || Mix_Playing(first_ + 1) != 0; }

ClipRef MusicChannel::Current() const {
  const int now = first_ + current_;
  if (Mix_Playing(now) == 0 || Mix_FadingChannel(now) == MIX_FADING_OUT) return nullptr;
  return held_[static_cast<std::size_t>(current_)];
}

int MusicChannel::Voices() const { return (Mix_Playing(first_) != 0 ? 1 : 0) + (Mix_Playing(first_ + 1) != 0 ? 1 : 0); }

void MusicChannel::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  Mix_Volume(first_ + current_, Level());
  Mix_Volume(first_ + 1 - current_, Level());
}

void MusicChannel::SetMute(bool mute) {
  mute_ = mute;
  // Stores the same volume again, but pushes the new level, 0 when muted, to both voices.
  SetVolume(volume_);
}

}  // namespace Torvane::Platform::Audio
