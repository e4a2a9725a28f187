#pragma once
// The Deck page's part of the main menu's template (the five cells, the collection, the item
// menu over them, all in the page's scroll view) and the collection item's own template.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

struct DeckPageTemplates {
  // Puts the page on `page`, the page's object in the pager's strip; `at` is its path from the
  // main menu's root ("Pager/Content/DeckPage").
  static void Fill(Platform::Templates::TemplateObject& page, const std::string& at);
  // The templates the page pools from (the collection item).
  static void AddTemplates(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);
};

}  // namespace Torvane::Quarn::View::Menus
