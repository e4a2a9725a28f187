/*
 * Packs, checks and unpacks clips. Parse validates the header and walks the size-prefixed frames,
 * noting only where each stream lies, so a damaged stream shows up later, in Cursor::Decode.
 * Encode stores each frame as the zlib-packed XOR with the one before; a Cursor undoes this by
 * applying those changes in order to a buffer that starts as zeros. The cursor shares ownership of
 * the clip, whose bytes it reads on every decode.
 */
#include "platform_video/VideoClip.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Torvane::Platform::Video {

namespace {

constexpr char kMagic[8] = {'T', 'V', 'C', 'L', 'I', 'P', 1, 0};
// 24 bytes in all; the first frame's byte count follows directly.
constexpr std::size_t kHeader = sizeof kMagic + 2 + 2 + 4 + 4 + 4;

// Reads from the highest byte down, which gives little-endian on any host. The cast to uint8_t
// matters: a negative char would sign-extend and set all the bits above it. Callers check the
// bounds first.
std::uint32_t ReadU32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}
std::uint16_t ReadU16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8));
}
void PutU32(std::string& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& b, std::uint16_t v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>(v >> 8));
}

}  // namespace

std::shared_ptr<const VideoClip> VideoClip::Parse(std::string bytes) {
  if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return nullptr;
  std::size_t at = sizeof kMagic;
  const int width = ReadU16(bytes, at), height = ReadU16(bytes, at + 2);
  const float rate = std::bit_cast<float>(ReadU32(bytes, at + 4));
  const std::uint32_t count = ReadU32(bytes, at + 8);
  const std::uint32_t tracks = ReadU32(bytes, at + 12);
  at = kHeader;
  if (width < 1 || height < 1 || width > MaxSide || height > MaxSide) return nullptr;
  // NaN compares false with both bounds, so only isfinite turns it away.
  if (!std::isfinite(rate) || rate <= 0 || rate > 1000 || count < 1 || count > MaxFrames || tracks != 0) return nullptr;
  std::shared_ptr<VideoClip> clip(new VideoClip());
  clip->frames_.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    if (bytes.size() - at < 4) return nullptr;
    const std::size_t size = ReadU32(bytes, at);
    at += 4;
    // `at` never passes the end, so the subtraction cannot wrap. Comparing with what is left also
    // avoids adding an unchecked size to `at`.
    if (bytes.size() - at < size) return nullptr;
    clip->frames_.push_back({at, size});
    at += size;
  }
  if (at != bytes.size()) return nullptr;
  // Moved only after the last read from `bytes`. The spans are offsets, not pointers, so they hold
  // after the move.
  clip->bytes_ = std::move(bytes);
  clip->width_ = width;
  clip->height_ = height;
  clip->frameRate_ = rate;
  return clip;
}

std::string VideoClip::Encode(int width, int height, float framesPerSecond, const std::vector<std::vector<std::uint8_t>>& frames) {
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (width < 1 || height < 1 || width > MaxSide || height > MaxSide || frames.empty() || !(framesPerSecond > 0))
    throw std::invalid_argument("a clip needs a size, a frame rate and frames");
  std::string out(kMagic, sizeof kMagic);
  PutU16(out, static_cast<std::uint16_t>(width));
  PutU16(out, static_cast<std::uint16_t>(height));
  PutU32(out, std::bit_cast<std::uint32_t>(framesPerSecond));
  PutU32(out, static_cast<std::uint32_t>(frames.size()));
  PutU32(out, 0);
  std::vector<std::uint8_t> previous(pixels, 0), delta(pixels);
  // compressBound is zlib's worst case, so this one buffer is large enough for each frame.
  std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(pixels)));
  for (const auto& frame : frames) {
    if (frame.size() != pixels) throw std::invalid_argument("a frame of another size");
    // Bytes that stay the same become 0. A byte going from 40 to 80 is stored as 120, and 120 ^ 40
    // gives 80 back.
    for (std::size_t i = 0; i < pixels; ++i) delta[i] = frame[i] ^ previous[i];
    // In and out value: the room in `packed` before the call, the packed length after it. It has
    // to be set again for each frame.
    uLongf size = static_cast<uLongf>(packed.size());
    if (compress2(packed.data(), &size, delta.data(), static_cast<uLong>(pixels), Z_BEST_COMPRESSION) != Z_OK)
      throw std::runtime_error("zlib could not pack a frame");
    PutU32(out, static_cast<std::uint32_t>(size));
    out.append(reinterpret_cast<const char*>(packed.data()), size);
    previous = frame;
  }
  return out;
}

VideoClip::Cursor::Cursor(std::shared_ptr<const VideoClip> clip) : clip_(std::move(clip)) {
  const std::size_t pixels = static_cast<std::size_t>(clip_->width_) * static_cast<std::size_t>(clip_->height_) * 4;
  // The zeros stand for the frame before the first, matching `previous` in Encode. The clip must
  // not be null.
  rgba_.assign(pixels, 0);
  delta_.resize(pixels);
}

bool VideoClip::Cursor::Decode(int frame) {
  if (frame < 0 || frame >= clip_->FrameCount()) return false;
  if (frame == frame_) return true;
  // Changes apply forwards only: going from frame 4 to 3 clears the buffer and applies 0 to 3. A
  // failed decode leaves frame_ at -1 and so also starts afresh here.
  if (frame < frame_ || frame_ < 0) {
    std::fill(rgba_.begin(), rgba_.end(), std::uint8_t{0});
    frame_ = -1;
  }
  while (frame_ < frame) {
    const Span& span = clip_->frames_[static_cast<std::size_t>(frame_ + 1)];
    uLongf size = static_cast<uLongf>(delta_.size());
    // A stream that unpacks cleanly but to fewer bytes than a frame is refused too, as the rest of
    // delta_ would be left over from an earlier frame.
    if (uncompress(delta_.data(), &size, reinterpret_cast<const Bytef*>(clip_->bytes_.data() + span.at), static_cast<uLong>(span.size)) !=
            Z_OK ||
        size != delta_.size()) {
      frame_ = -1;
      return false;
    }
    for (std::size_t i = 0; i < rgba_.size(); ++i) rgba_[i] ^= delta_[i];
    ++frame_;
  }
  return true;
}

}  // namespace Torvane::Platform::Video
