#pragma once
// The templates of the actions bar: the bar with its three cards on the match screen, and its
// three kinds of item.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::ActionsBar {

// Adds the bar to the HUD's root object ("Hud").
void AddActionsBar(Platform::Templates::TemplateObject& hud);
// Adds the selected unit's panel to the HUD's root object.
void AddUnitBar(Platform::Templates::TemplateObject& hud);
// Adds the unit's action buttons over the map to the HUD's root object.
void AddUnitWorldMenu(Platform::Templates::TemplateObject& hud);
// The quick-harvest button over the selected tile (Hud/WorldMenu).
void AddWorldMenu(Platform::Templates::TemplateObject& hud);
// The item templates, by their stored names.
std::vector<std::pair<std::string, Platform::Templates::TemplateObject>> ActionsBarItemTemplates();

}  // namespace Torvane::Quarn::Game::ActionsBar
