/*
 * Turns game time into clip frames on a render texture. Prepare only sets a flag and makes the
 * texture; the next Update, or an earlier Play, calls MakeReady, which builds the cursor and reads
 * the first frame. ShowFrame is where time_ picks the frame and where pixels are written, and it
 * needs both a clip and a cursor.
 */
#include "platform_video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform_ui/Image.h"

namespace Torvane::Platform::Video {

void VideoPlayer::SetClip(VideoClipRef clip) {
  Stop();
  clip_ = std::move(clip);
  cursor_.reset();
  preparing_ = false;
  prepared_ = false;
}

void VideoPlayer::EnableAudioTrack(int track, bool enabled) {
  if (track == 0) audioTrack0_ = enabled;
}

void VideoPlayer::SetTargetAudioSource(int track, Audio::AudioSource* source) {
  if (track == 0) audioSource_ = source;
}

int VideoPlayer::RoutedAudioTracks() const {
  if (clip_ == nullptr || audioOutputMode != VideoAudioOutputMode::AudioSource || audioSource_ == nullptr || !audioTrack0_) return 0;
  return clip_->AudioTrackCount() > 0 ? 1 : 0;
}

void VideoPlayer::Prepare() {
  if (clip_ == nullptr || prepared_) return;
  preparing_ = true;
  // The surface shows black, not its bare image, until the first frame is read.
  if (texture_ == nullptr) MakeTexture();
}

void VideoPlayer::MakeTexture() {
  texture_ = std::make_unique<Render::RenderTexture>(clip_->Width(), clip_->Height());
  if (targetImage != nullptr) targetImage->SetSprite(texture_->Sprite());
}

void VideoPlayer::MakeReady() {
  preparing_ = false;
  if (clip_ == nullptr) return;
  cursor_ = std::make_unique<VideoClip::Cursor>(clip_);
  time_ = 0;
  prepared_ = ShowFrame();
}

void VideoPlayer::Play() {
  if (clip_ == nullptr) return;
  if (!prepared_) MakeReady();
  // A player prepared earlier may have been stopped or lost its texture, so the frame for time_ is
  // brought up again. Straight after MakeReady this finds nothing changed.
  if (!prepared_ || !ShowFrame()) return;
  playing_ = true;
  if (started) started(*this);
}

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0;
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::ReleaseTexture() {
  // The sprite is cleared only while it is still this texture's; one set by other code stays.
  if (targetImage != nullptr && texture_ != nullptr && targetImage->GetSprite() == texture_->Sprite()) targetImage->SetSprite(nullptr);
  texture_.reset();
  // The next frame shown is written whole into the next texture.
  if (cursor_ != nullptr) cursor_ = std::make_unique<VideoClip::Cursor>(clip_);
}

void VideoPlayer::OnEnable() {
  if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

bool VideoPlayer::ShowFrame() {
  const int count = clip_->FrameCount();
  // The small addition lets a sum of time steps that falls a hair short of a frame boundary count
  // as having reached it. The min covers time_ at the very end: 0.4 s at 10 frames per second
  // gives 4, held to frame 3.
  const int frame = std::min(count - 1, static_cast<int>(std::floor(time_ * clip_->FrameRate() + 1e-9)));
  const bool changed = frame != cursor_->Frame();
  if (changed && !cursor_->Decode(frame)) {
    playing_ = false;
    return false;
  }
  if (texture_ == nullptr) {
    MakeTexture();
    texture_->Write(cursor_->Rgba().data());
  } else if (changed) {
    texture_->Write(cursor_->Rgba().data());
  }
  return true;
}

void VideoPlayer::Update() {
  // If Play came first, MakeReady has already cleared the flag, so time_ is not set back here.
  if (preparing_) MakeReady();
  if (!playing_ || clip_ == nullptr) return;
  time_ += Host().DeltaTime();
  const double length = clip_->Length();
  if (time_ >= length) {
    if (isLooping) {
      // Keeps the overshoot: 0.45 s into a 0.4 s clip goes on at 0.05 s.
      time_ = std::fmod(time_, length);
    } else {
      time_ = length;
      playing_ = false;
    }
    if (loopPointReached) loopPointReached(*this);
  }
  ShowFrame();
}

}  // namespace Torvane::Platform::Video
