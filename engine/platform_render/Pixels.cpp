/*
 * Reads and writes PNG files through libpng's simplified interface and counts how far two pictures
 * differ. Pixels are held as four bytes each in tightly packed rows, which is what the row stride
 * of 0 passed to libpng means and what At relies on.
 */
#include "platform_render/Pixels.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>

namespace Torvane::Platform::Render {

std::optional<Pixels> Pixels::LoadPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return std::nullopt;
  // Makes libpng convert the file's own format to RGBA8; it must be set before PNG_IMAGE_SIZE,
  // which depends on it.
  image.format = PNG_FORMAT_RGBA;
  Pixels out;
  out.Width = static_cast<int>(image.width);
  out.Height = static_cast<int>(image.height);
  out.Rgba.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, out.Rgba.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

bool Pixels::SavePng(const std::filesystem::path& file) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(Width);
  image.height = static_cast<png_uint_32>(Height);
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, file.c_str(), 0, Rgba.data(), 0, nullptr) != 0;
}

PixelDifference Pixels::Compare(const Pixels& a, const Pixels& b, int channelTolerance) {
  PixelDifference d;
  // Pictures of different sizes are not compared by pixel: 10x10 against 10x20 reports 200
  // differing and a fraction of 1.
  if (a.Width != b.Width || a.Height != b.Height) {
    d.Fraction = 1;
    d.Differing = std::max(a.Width * a.Height, b.Width * b.Height);
    d.MaxChannelDelta = 255;
    return d;
  }
  const std::size_t n = a.Rgba.size() / 4;
  for (std::size_t i = 0; i < n; ++i) {
    int worst = 0;
    for (std::size_t c = 0; c < 4; ++c) worst = std::max(worst, std::abs(a.Rgba[i * 4 + c] - b.Rgba[i * 4 + c]));
    d.MaxChannelDelta = std::max(d.MaxChannelDelta, worst);
    // A difference equal to the tolerance passes: with 2, a delta of 2 is accepted and 3 counts.
    // The maximum above records both.
    if (worst > channelTolerance) ++d.Differing;
  }
  d.Fraction = n == 0 ? 0 : static_cast<double>(d.Differing) / static_cast<double>(n);
  return d;
}

}  // namespace Torvane::Platform::Render
