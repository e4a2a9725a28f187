/*
 * Owns a pixel buffer and lists it by name in a process-wide map from construction to destruction,
 * so that Find can get from a sprite's name to the pixels. The map holds plain pointers and owns
 * nothing.
 */
#include "platform_render/RenderTexture.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>


namespace Torvane::Platform::Render {

namespace {
std::map<std::string, const RenderTexture*, std::less<>>& Live() {
  static std::map<std::string, const RenderTexture*, std::less<>> live;
  return live;
}
// Raised before each use and never lowered, so a released texture's name is not given out again.
std::uint64_t gSerial = 0;
}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : name_(std::string(NamePrefix) + std::to_string(++gSerial)),
      width_(std::clamp(width, 1, MaxSide)),
      height_(std::clamp(height, 1, MaxSide)),
      rgba_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {
  // The buffer starts zeroed; setting every fourth byte from index 3 makes the black opaque.
  for (std::size_t i = 3; i < rgba_.size(); i += 4) rgba_[i] = 255;
  sprite_ = std::make_shared<UI::Sprite>(name_, Vector2{static_cast<float>(width_), static_cast<float>(height_)});
  Live().emplace(name_, this);
}

RenderTexture::~RenderTexture() { Live().erase(name_); }

void RenderTexture::Write(const std::uint8_t* rgba) {
  // Reads the full buffer size from the caller, 16 bytes for a 2x2 texture.
  std::memcpy(rgba_.data(), rgba, rgba_.size());
  ++version_;
}

const RenderTexture* RenderTexture::Find(std::string_view name) {
  auto it = Live().find(name);
  return it != Live().end() ? it->second : nullptr;
}

}  // namespace Torvane::Platform::Render
