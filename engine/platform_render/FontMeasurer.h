#pragma once
// Glyph measures read with FreeType from a font file: the measures the window draws text with,
// also without a window (layout tests, tools). Advances and kerning are those of the hinted
// glyphs at each whole pixel size, as GlyphCache renders them.
#include <filesystem>
#include <memory>

#include "platform_ui/TextMeasurer.h"

namespace Torvane::Platform::Render {

class FontMeasurer : public UI::TextMeasurer {
 public:
  // The font file; empty: the default UI font.
  explicit FontMeasurer(const std::filesystem::path& font = {});
  ~FontMeasurer() override;
  FontMeasurer(const FontMeasurer&) = delete;
  FontMeasurer& operator=(const FontMeasurer&) = delete;

  UI::FontMetrics Metrics(int pixelSize) override;
  float Advance(char32_t codePoint, int pixelSize) override;
  float Kerning(char32_t left, char32_t right, int pixelSize) override;
  // Whether the font has a glyph of its own for the code point (else the renderer draws the
  // font's empty box in its place).
  bool HasGlyph(char32_t codePoint) const;

  // The default UI font file.
  static std::filesystem::path DefaultFont();

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};

}  // namespace Torvane::Platform::Render
