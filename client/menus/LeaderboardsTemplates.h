#pragma once
// The leaderboards screen's templates: the screen and the row of its table.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

void AddLeaderboardsTemplates(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);

}  // namespace Torvane::Quarn::View::Menus
