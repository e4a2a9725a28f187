#pragma once
// Glyph measures of the UI font at a pixel size: what text layout needs of a font. The window
// installs one read from the font it draws with (platform_render's FontMeasurer, which also
// works without a window); with none installed, labels use a rough estimate (half the size per
// character, ascender 0.8 of the size).
#include <cstdint>

namespace Torvane::Platform::UI {

struct FontMetrics {
  float Ascender = 0;    // from the top of a line to its baseline
  float LineHeight = 0;  // from one line's top to the next one's
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual FontMetrics Metrics(int pixelSize) = 0;
  // How far the pen moves after the code point.
  virtual float Advance(char32_t codePoint, int pixelSize) = 0;
  // The correction between two neighbouring code points (negative: closer).
  virtual float Kerning(char32_t left, char32_t right, int pixelSize) = 0;

  // The installed measurer, else the estimate. Main thread only.
  static TextMeasurer& Current();
  // Installs a measurer (null: back to the estimate); the caller keeps it alive while installed.
  static void Install(TextMeasurer* measurer);
  static bool Installed(const TextMeasurer* measurer);
};

}  // namespace Torvane::Platform::UI
