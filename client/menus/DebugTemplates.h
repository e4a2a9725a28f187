#pragma once
// The developers' screens' templates: the cheat panel and the row it makes per cheat, and the
// keying of their labels.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

// Gives the labels an object already has that text key, the text shrinking to `minSize` to fit.
void SetTextKey(Platform::Templates::TemplateObject& o, const char* key, float minSize);

void AddDebugTemplates(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);

}  // namespace Torvane::Quarn::View::Menus
