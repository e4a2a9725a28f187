#pragma once
// The templates of the developers' meta screens: currencies, chests and crates; the deck; the
// unit-level and buildings test screens.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

void AddDebugMetaTemplates(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);

}  // namespace Torvane::Quarn::View::Menus
