#pragma once
// A picture whose pixels the program writes (a video's frames, say), shown by any image whose
// sprite carries its name. A window makes its own texture of it when first drawn and copies the
// pixels again only when they have changed since (each write counts one change); a released
// render texture's window texture goes at the next frame. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform_ui/Sprite.h"

namespace Torvane::Platform::Render {

class RenderTexture {
 public:
  // Black, opaque; the sizes are clamped to 1 .. MaxSide.
  RenderTexture(int width, int height);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  static constexpr int MaxSide = 4096;
  // The prefix of every render texture's name, which no texture file can carry.
  static constexpr std::string_view NamePrefix = "torvane:render:";

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // RGBA8, top row first, Width x Height pixels.
  const std::vector<std::uint8_t>& Rgba() const { return rgba_; }
  // Copies Width x Height RGBA8 pixels (top row first) in and counts a change.
  void Write(const std::uint8_t* rgba);
  // Counts one change per write, from 1 for the black it starts with.
  std::uint64_t Version() const { return version_; }
  // A sprite of the texture at its pixel size.
  UI::SpriteRef Sprite() const { return sprite_; }

  // The live render texture of a name, or null.
  static const RenderTexture* Find(std::string_view name);
  static bool IsRenderTextureName(std::string_view name) { return name.starts_with(NamePrefix); }

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
  std::uint64_t version_ = 1;
  UI::SpriteRef sprite_;
};

}  // namespace Torvane::Platform::Render
