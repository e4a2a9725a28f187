/*
 * Turns the label's text into styled runs, cuts it to the visible characters, and estimates its
 * size from those runs without measuring a font.
 */
#include "platform_ui/Label.h"

#include <algorithm>

namespace Torvane::Platform::UI {

ParsedText Label::Parse() const {
  if (RichTextEnabled) return RichText::Parse(text_, FontSize);
  ParsedText p;
  p.Plain = text_;
  // The size of -1 makes PreferredSize fall back to FontSize.
  p.Runs.push_back({text_, std::nullopt, -1, {}});
  p.VisibleCharacters = static_cast<int>(text_.size());
  return p;
}

std::string Label::ShownText() const {
  const std::string shown = RichTextEnabled ? RichText::Parse(text_, FontSize).Plain : text_;
  if (MaxVisibleCharacters < 0) return shown;
  return RichText::VisiblePrefix(shown, MaxVisibleCharacters);
}

float Label::PreferredSize(Axis axis) const {
  const ParsedText p = Parse();
  float width = 0, lineWidth = 0, lineSize = FontSize, height = 0;
  for (const auto& run : p.Runs) {
    const float size = run.Size >= 0 ? run.Size : FontSize;
    lineSize = std::max(lineSize, size);
    if (!run.Sprite.empty()) {
      lineWidth += size;
      continue;
    }
    for (const char c : run.Text) {
      if (c == '\n') {
        width = std::max(width, lineWidth);
        height += lineSize * 1.2f;
        lineWidth = 0;
        lineSize = FontSize;
      } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
        lineWidth += size * 0.5f;
      }
    }
  }
  width = std::max(width, lineWidth);
  // Closes the last line, which has no line break after it: "ab", a break and "c" at size 10 give
  // width 10 and height 24.
  height += lineSize * 1.2f;
  return axis == Axis::Horizontal ? width : height;
}

}  // namespace Torvane::Platform::UI
