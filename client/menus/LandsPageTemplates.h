#pragma once
// The Lands page's part of the main menu's template: the overlay's buttons and its view.
#include <string>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

struct LandsPageTemplates {
  // Puts the overlay on `page`, the page's object in the pager's strip; `at` is its path from
  // the main menu's root ("Pager/Content/LandPage").
  static void Fill(Platform::Templates::TemplateObject& page, const std::string& at);
};

}  // namespace Torvane::Quarn::View::Menus
