#pragma once
// The templates of the chest popups (the slot row is part of the Lands page's template).
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateStore.h"

namespace Torvane::Quarn::View::Menus {

void AddChestTemplates(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);

}  // namespace Torvane::Quarn::View::Menus
