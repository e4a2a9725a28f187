#pragma once
// The pictures the views hand around: a 2D texture (RGBA8 pixels, top row first, which code
// may read or not) and a render texture (what a camera or the window drew, read back on
// request). QuarnHelper::ToPng encodes either.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Common::Quarn::Utils {

class Texture {
 public:
  virtual ~Texture() = default;
  int Width = 0;
  int Height = 0;
  // The kind's name, used in errors.
  virtual std::string TypeName() const = 0;

 protected:
  Texture() = default;
  Texture(const Texture&) = default;
  Texture& operator=(const Texture&) = default;
};

class Texture2D : public Texture {
 public:
  std::vector<std::uint8_t> Rgba;  // Width * Height * 4 bytes
  // An unreadable texture is copied into a temporary render texture first; the pixels are the same.
  bool IsReadable = true;
  std::string TypeName() const override { return "Texture2D"; }
};

class RenderTexture : public Texture {
 public:
  // Reads Width * Height RGBA8 pixels, top row first, from (0, 0).
  std::function<std::vector<std::uint8_t>()> ReadPixels;
  std::string TypeName() const override { return "RenderTexture"; }
};

// PNG bytes (8-bit RGBA, no interlace) of Width * Height pixels; std::invalid_argument when
// the pixel count does not match.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace Common::Quarn::Utils
