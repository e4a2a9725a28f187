#pragma once
// A text label. With RichText the tags of RichText.h style parts of the text.
// MaxVisibleCharacters (-1: all) shows only the first characters, tags not counted.
// The text is laid out in the label's rectangle with the installed font measures (TextLayout.h):
// alignment, overflow (wrapping, cutting, an ellipsis), line spacing and best fit. The preferred
// width is the text's width without wrapping; the preferred height is that of the text laid out
// at the rectangle's width when the label wraps, else without wrapping.
#include <string>

#include "platform_ui/Graphic.h"
#include "platform_ui/RichText.h"
#include "platform_ui/TextLayout.h"
#include "platform_ui/TextMeasurer.h"

namespace Torvane::Platform::UI {

class Label : public Graphic {
 public:
  float FontSize = 36;
  bool RichTextEnabled = true;
  int MaxVisibleCharacters = -1;
  // The key of the text a text table gives this label ("" for a literal text).
  std::string TextKey;
  TextFormat Format;

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // The text as shown: without tags when rich text is on.
  std::string ShownText() const;
  ParsedText Parse() const;
  TextStyle Style() const;
  // The text laid out in the label's rectangle at `scale` pixels per canvas unit; kept until
  // the text, the style, the rectangle, the scale or the measurer change.
  const TextLayout& Layout(float scale = 1) const;

  float PreferredSize(Axis axis) const override;

 private:
  std::string text_;
  struct Cache {
    bool Valid = false;
    std::string Text;
    TextStyle Style;
    Vector2 Box;
    float Scale = 0;
    const TextMeasurer* Measurer = nullptr;
    TextLayout Result;
  };
  mutable Cache cache_;
  // The last measured size per axis, with what it was measured from.
  struct Measured {
    bool Valid = false;
    std::string Text;
    TextStyle Style;
    float Width = 0;
    const TextMeasurer* Measurer = nullptr;
    float Size = 0;
  };
  mutable Measured measured_[2];
};

}  // namespace Torvane::Platform::UI
