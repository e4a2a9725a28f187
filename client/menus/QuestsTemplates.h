#pragma once
// The templates of the quests screen and of its card, in the menus' look.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

// Adds "Templates/UI/Menu/QuestsScreen" and the card's "Templates/UI/Menu/QuestItem".
void AddQuestsTemplates(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);

}  // namespace Torvane::Quarn::View::Menus
