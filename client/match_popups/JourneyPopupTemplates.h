#pragma once
// The templates of a journey level's popups: the level information popup (with its leader
// frames and the player's row) and the star-reward popup (its groups and the score bar with its
// reward marks); MetaPopupTemplates::Add adds them to the popups' writer.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Popups {

struct JourneyPopupTemplates {
  static void Add(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);
};

}  // namespace Torvane::Quarn::View::Popups
