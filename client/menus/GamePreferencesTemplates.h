#pragma once
// The view templates of the game preferences screen and of its selectors' pages, in the menus'
// look; MenuTemplates writes them with the shell's.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

struct GamePreferencesTemplates {
  // Each template with its resource name.
  static std::vector<std::pair<std::string, Platform::Templates::TemplateObject>> All();
};

}  // namespace Torvane::Quarn::View::Menus
