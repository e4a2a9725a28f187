#pragma once
// The selected-object panel of the match screen ("Hud/SelectedObject"), held by the HUD and bound
// by whoever shows it.
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui::SelectedObjectTemplate {

void AddSelectedObject(Platform::Templates::TemplateObject& hud);

}  // namespace Torvane::Quarn::Game::Ui::SelectedObjectTemplate
