#pragma once
// The templates of the tribe selection screen and of its tile, in the menus' look.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

// Adds "Templates/UI/Menu/TribeSelectionScreen" and the tile's "Templates/UI/Menu/TribeSelectionItem".
void AddTribeSelectionTemplates(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);

}  // namespace Torvane::Quarn::View::Menus
