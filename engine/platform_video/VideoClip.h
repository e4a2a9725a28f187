#pragma once
// A video clip in the engine's own format: a small header, then the frames, each the zlib
// stream of its RGBA8 pixels (top row first) XOR the frame before it (the first XOR black with
// no alpha), so that what stays still costs almost nothing. Little-endian:
//
//   "TVCLIP" 1 0      magic and format version 1
//   u16 width, u16 height, f32 frames per second, u32 frame count, u32 sound tracks (0)
//   per frame: u32 byte count, the zlib stream
//
// Frames are decoded in order; going back (a loop) starts again from the first.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Torvane::Platform::Video {

class VideoClip {
 public:
  static constexpr int MaxSide = 4096;
  static constexpr std::uint32_t MaxFrames = 100000;

  // The clip of the bytes, or null when they are not a clip of this format (a bad header,
  // sizes out of range, frames cut short).
  static std::shared_ptr<const VideoClip> Parse(std::string bytes);
  // The bytes of a clip of `frames` (each width x height RGBA8, top row first).
  static std::string Encode(int width, int height, float framesPerSecond, const std::vector<std::vector<std::uint8_t>>& frames);

  int Width() const { return width_; }
  int Height() const { return height_; }
  float FrameRate() const { return frameRate_; }
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  // Seconds the clip lasts: the frame count over the frame rate.
  double Length() const { return static_cast<double>(FrameCount()) / frameRate_; }
  int AudioTrackCount() const { return 0; }

  // A frame's pixels, kept between calls: Decode(k) after Decode(j) with j < k applies the
  // frames between; going back starts from the first. False (the pixels unknown) when a
  // frame's stream is broken.
  class Cursor {
   public:
    explicit Cursor(std::shared_ptr<const VideoClip> clip);
    bool Decode(int frame);
    int Frame() const { return frame_; }
    const std::vector<std::uint8_t>& Rgba() const { return rgba_; }

   private:
    std::shared_ptr<const VideoClip> clip_;
    std::vector<std::uint8_t> rgba_;
    std::vector<std::uint8_t> delta_;
    int frame_ = -1;
  };

 private:
  VideoClip() = default;
  std::string bytes_;
  // Where each frame's stream lies in bytes_.
  struct Span {
    std::size_t at, size;
  };
  std::vector<Span> frames_;
  int width_ = 0;
  int height_ = 0;
  float frameRate_ = 0;
};

using VideoClipRef = std::shared_ptr<const VideoClip>;

}  // namespace Torvane::Platform::Video
