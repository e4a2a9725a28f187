#pragma once
// An RGBA8 picture, top row first: screenshots, and the stored images they are compared with.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Torvane::Platform::Render {

struct PixelDifference {
  int Differing = 0;       // pixels with a channel further apart than the tolerance
  int MaxChannelDelta = 0; // the largest channel difference seen
  double Fraction = 0;     // Differing / pixel count (1 when the sizes differ)
};

struct Pixels {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Rgba;

  const std::uint8_t* At(int x, int y) const {
    return &Rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 4];
  }

  static std::optional<Pixels> LoadPng(const std::filesystem::path& file);
  // Writes the picture; false when the file cannot be written.
  bool SavePng(const std::filesystem::path& file) const;
  static PixelDifference Compare(const Pixels& a, const Pixels& b, int channelTolerance);
};

}  // namespace Torvane::Platform::Render
