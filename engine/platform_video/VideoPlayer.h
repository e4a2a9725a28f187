#pragma once
// The engine's video player: a component that plays a clip (VideoClip.h) into a render texture
// it owns, shown by its target image. Prepare shows black at once and reads the first frame at
// the next frame; Play
// prepares at once when that has not happened. While playing, each frame shows the clip's
// frame of the time played (game time), so the texture changes only when the clip's frame does.
// At the clip's end the loop-point handler runs; a looping player goes on from the start, any
// other stops on the last frame. Sound: the clip's audio tracks are sent to the audio source
// set for them; a clip without tracks sends nothing. Main thread only.
#include <functional>
#include <memory>

#include "platform/Component.h"
#include "platform_render/RenderTexture.h"
#include "platform_video/VideoClip.h"

namespace Torvane::Platform::Audio {
class AudioSource;
}
namespace Torvane::Platform::UI {
class Image;
}

namespace Torvane::Platform::Video {

enum class VideoSource { VideoClip, Url };
enum class VideoAudioOutputMode { None, AudioSource, Direct };

class VideoPlayer final : public Component {
 public:
  using Handler = std::function<void(VideoPlayer&)>;

  // Plays the clip when the player becomes active.
  bool playOnAwake = true;
  bool isLooping = false;
  VideoSource source = VideoSource::VideoClip;
  VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;
  // The image that shows the render texture (its sprite is set when the texture is made and
  // cleared when it is released); may be null.
  UI::Image* targetImage = nullptr;
  // Run when playing starts, and when the clip's end is reached. One handler each: setting one
  // replaces the one before.
  Handler started;
  Handler loopPointReached;

  // A new clip stops the player and forgets the prepared state.
  void SetClip(VideoClipRef clip);
  const VideoClipRef& Clip() const { return clip_; }

  void EnableAudioTrack(int track, bool enabled);
  bool IsAudioTrackEnabled(int track) const { return track == 0 && audioTrack0_; }
  void SetTargetAudioSource(int track, Audio::AudioSource* source);
  Audio::AudioSource* TargetAudioSource(int track) const { return track == 0 ? audioSource_ : nullptr; }
  // The sound tracks sent to the audio source: the clip's enabled tracks, when the output mode
  // is AudioSource and a source is set.
  int RoutedAudioTracks() const;

  void Prepare();
  bool IsPrepared() const { return prepared_; }
  void Play();
  // Back to the start, not playing, the prepared state kept.
  void Stop();
  void Pause();
  bool IsPlaying() const { return playing_; }
  // Seconds played and the frame shown (-1 before the first).
  double Time() const { return time_; }
  int Frame() const { return cursor_ ? cursor_->Frame() : -1; }
  // Releases the render texture (made again when a frame is next shown).
  void ReleaseTexture();
  const Render::RenderTexture* TargetTexture() const { return texture_.get(); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Shows the clip's frame of the time played; false when it cannot be decoded (the player stops).
  bool ShowFrame();
  void MakeReady();
  void MakeTexture();
  VideoClipRef clip_;
  std::unique_ptr<VideoClip::Cursor> cursor_;
  std::unique_ptr<Render::RenderTexture> texture_;
  Audio::AudioSource* audioSource_ = nullptr;
  bool audioTrack0_ = false;
  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  double time_ = 0;
};

}  // namespace Torvane::Platform::Video
