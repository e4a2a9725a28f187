#pragma once
// The text keys of the texts the view templates show: a template label keeps its English text
// for tools that show it without a table, and carries the key its text is looked up by when the
// view pool hands the view out, so the player sees the current language's text.
#include <string_view>

namespace Torvane::Quarn::Game::Ui {

class TemplateTexts {
 public:
  TemplateTexts() = delete;
  // The key whose English text is `english`; empty for a text that is not the table's (numbers,
  // glyphs, placeholders the view replaces with values of its own).
  static std::string_view KeyOf(std::string_view english);
};

}  // namespace Torvane::Quarn::Game::Ui
