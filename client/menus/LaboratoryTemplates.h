#pragma once
// The laboratory's templates: the screen and the item of its tree.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

void AddLaboratoryTemplates(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);

}  // namespace Torvane::Quarn::View::Menus
