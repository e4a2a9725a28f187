#pragma once
// The rich-text tags of text labels: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>,
// <size=N> or <size=N%> ... </size>, and <sprite name="x"> (an inline picture that counts as
// one character). <noparse> ... </noparse> shows what it holds as it stands, tags and all. Any
// other text in angle brackets is shown as it stands.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace Torvane::Platform::UI {

struct TextRun {
  std::string Text;                        // empty for an inline sprite
  std::optional<Platform::Color> Colour;   // none: the label's colour
  float Size = -1;                         // -1: the label's size; else points
  std::string Sprite;                      // the inline sprite's name
};

struct ParsedText {
  std::vector<TextRun> Runs;
  std::string Plain;  // the text without tags (a sprite adds nothing)
  int VisibleCharacters = 0;
};

class RichText {
 public:
  static ParsedText Parse(std::string_view text, float baseSize);
  // The start of `text` that shows `visible` characters, every tag before them kept whole.
  static std::string VisiblePrefix(std::string_view text, int visible);
  // `text` as a label shows it literally: every "<" is put in a <noparse> block of its own, so
  // no tag in it (not even "</noparse>") can style, size or picture what follows. For text
  // from outside the game: other players' names, a server's messages.
  static std::string Escape(std::string_view text);
  // The number of characters `text` shows.
  static int CountVisible(std::string_view text);
};

}  // namespace Torvane::Platform::UI
