#pragma once
// A text label. With RichText the tags of RichText.h style parts of the text.
// MaxVisibleCharacters (-1: all) shows only the first characters, tags not counted.
// The preferred size is an estimate: half the point size per character, the full size per
// inline sprite, and 1.2 times the largest size per line.
#include <string>

#include "platform_ui/Graphic.h"
#include "platform_ui/RichText.h"

namespace Torvane::Platform::UI {

class Label : public Graphic {
 public:
  float FontSize = 36;
  bool RichTextEnabled = true;
  int MaxVisibleCharacters = -1;
  // The key of the text a text table gives this label ("" for a literal text).
  std::string TextKey;

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // The text as shown: without tags when rich text is on.
  std::string ShownText() const;
  ParsedText Parse() const;

  float PreferredSize(Axis axis) const override;

 private:
  std::string text_;
};

}  // namespace Torvane::Platform::UI
