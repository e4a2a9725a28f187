#pragma once
// A decoded sound (WAV or Ogg Vorbis) in the device's format, shared by whoever plays it: a
// channel keeps its clip alive while it plays, so dropping it from the cache is always safe.
#include <memory>
#include <string>

struct Mix_Chunk;

namespace Torvane::Platform::Audio {

class AudioClip {
 public:
  AudioClip(std::string name, Mix_Chunk* chunk, float length);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  // Seconds.
  float Length() const { return length_; }
  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  std::string name_;
  Mix_Chunk* chunk_;
  float length_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace Torvane::Platform::Audio
