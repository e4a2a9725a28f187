#pragma once
// Text laid out in a rectangle with the measures of a font: lines broken at spaces (or inside
// a word longer than a line), aligned horizontally and vertically, cut at the rectangle's
// height when asked (with an ellipsis when asked), kerned, spaced, and with best fit the
// largest whole size between a minimum and a maximum at which everything fits. Rich-text runs
// keep their colours, sizes and inline sprites (an inline sprite is a square of its run's size).
//
// Positions are pixels from the rectangle's upper-left corner, y growing downwards.
#include <string_view>
#include <vector>

#include "platform/Vector2.h"
#include "platform_ui/RichText.h"
#include "platform_ui/TextAnchor.h"

namespace Torvane::Platform::UI {

class TextMeasurer;

enum class TextOverflow {
  Overflow = 0,  // lines break only at line feeds; nothing is cut
  Wrap,          // lines wrap at the width; lines below the height still show
  Truncate,      // lines wrap; lines that do not fit the height whole are left out
  Ellipsis,      // as Truncate, and the last line shown ends with "…" when text was left out
};

// How a label places its text in its rectangle.
struct TextFormat {
  TextAnchor Alignment = TextAnchor::UpperLeft;
  TextOverflow Overflow = TextOverflow::Overflow;
  // Times the font's line height.
  float LineSpacing = 1;
  // Takes the largest whole size between MinFontSize and MaxFontSize at which the text fits.
  bool BestFit = false;
  float MinFontSize = 10;
  float MaxFontSize = 72;

  bool operator==(const TextFormat&) const = default;
};

struct TextStyle {
  float FontSize = 36;
  bool RichText = true;
  // -1: all; else only the first characters show (line feeds not counted).
  int MaxVisibleCharacters = -1;
  TextFormat Format;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  char32_t CodePoint = 0;  // 0 for an inline sprite
  int Run = 0;             // index into TextLayout::Text.Runs
  int PixelSize = 0;
  float X = 0;         // the pen position
  float Baseline = 0;  // the line's baseline
  float Advance = 0;
};

struct TextLayout {
  ParsedText Text;
  std::vector<PlacedGlyph> Glyphs;  // in reading order, spaces included
  Vector2 Size;                     // the widest line and the lines' total height
  int LineCount = 0;
  float FontSize = 0;  // the size used (best fit's choice)
  bool Cut = false;    // text was left out

  // Lays `text` out in a box of `box` pixels (a negative width: no limit) at `scale` pixels per
  // unit of the style's sizes.
  static TextLayout Make(std::string_view text, const TextStyle& style, Vector2 box, float scale, TextMeasurer& m);
};

}  // namespace Torvane::Platform::UI
