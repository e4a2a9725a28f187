/*
 * Turns a label's text and settings into laid-out glyphs and preferred sizes. Style gathers the
 * public fields into one value, which Layout and PreferredSize hand to TextLayout::Make with the
 * current measurer. Both keep their last result and compare its inputs on each call, so a changed
 * field needs no notification.
 */
#include "platform_ui/Label.h"

#include "platform_ui/RectTransform.h"
#include "platform_ui/TextMeasurer.h"

namespace Torvane::Platform::UI {

ParsedText Label::Parse() const {
  if (RichTextEnabled) return RichText::Parse(text_, FontSize);
  ParsedText p;
  p.Plain = text_;
  p.Runs.push_back({text_, std::nullopt, -1, {}});
  p.VisibleCharacters = static_cast<int>(text_.size());
  return p;
}

std::string Label::ShownText() const {
  const std::string shown = RichTextEnabled ? RichText::Parse(text_, FontSize).Plain : text_;
  if (MaxVisibleCharacters < 0) return shown;
  return RichText::VisiblePrefix(shown, MaxVisibleCharacters);
}

TextStyle Label::Style() const {
  TextStyle s;
  s.FontSize = FontSize;
  s.RichText = RichTextEnabled;
  s.Format = Format;
  s.MaxVisibleCharacters = MaxVisibleCharacters;
  return s;
}

const TextLayout& Label::Layout(float scale) const {
  const RectTransform* rect = Rect();
  const Vector2 size = rect != nullptr ? rect->Size() : Vector2{-1, -1};
  const Vector2 box{size.x * scale, size.y * scale};
  const TextStyle style = Style();
  TextMeasurer& measurer = TextMeasurer::Current();
  Cache& c = cache_;
  if (!c.Valid || c.Text != text_ || !(c.Style == style) || !(c.Box == box) || c.Scale != scale ||
      c.Measurer != &measurer) {
    c.Result = TextLayout::Make(text_, style, box, scale, measurer);
    c.Text = text_;
    c.Style = style;
    c.Box = box;
    c.Scale = scale;
    c.Measurer = &measurer;
    c.Valid = true;
  }
  // The reference points into the cache: a later call with other inputs overwrites what it shows.
  return c.Result;
}

float Label::PreferredSize(Axis axis) const {
  TextStyle s = Style();
  // Best fit would suit the font size to a box, but here the size at FontSize itself is wanted.
  s.Format.BestFit = false;
  float width = -1;
  if (axis == Axis::Vertical && s.Format.Overflow != TextOverflow::Overflow) {
    if (const RectTransform* rect = Rect()) width = rect->Size().x;
  }
  // Width is still -1 for the horizontal axis, for overflowing text and for a label with no
  // rectangle.
  if (width < 0 || axis == Axis::Horizontal) s.Format.Overflow = TextOverflow::Overflow;
  // Layout groups ask every frame: the answer is kept while nothing it depends on changes.
  TextMeasurer& measurer = TextMeasurer::Current();
  // One slot per axis: width and height are measured with different inputs and would keep evicting
  // each other from a shared one.
  Measured& m = measured_[axis == Axis::Horizontal ? 0 : 1];
  if (!m.Valid || m.Text != text_ || !(m.Style == s) || m.Width != width || m.Measurer != &measurer) {
    const TextLayout l = TextLayout::Make(text_, s, {width, -1}, 1, measurer);
    m = {true, text_, s, width, &measurer, axis == Axis::Horizontal ? l.Size.x : l.Size.y};
  }
  return m.Size;
}

}  // namespace Torvane::Platform::UI
