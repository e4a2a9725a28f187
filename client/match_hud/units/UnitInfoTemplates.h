#pragma once
// The generated template of the unit stats block ("Templates/UI/Game/UnitInfo"), for the unit
// panels and popups that embed it.
#include <string>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui::UnitInfoTemplates {

// The block; `at` is the path of the block's object in the template that holds it.
Platform::Templates::TemplateObject Block(const std::string& at = "");
// An ability's button ("Templates/UI/Game/UnitAbility") and a row of them
// ("Templates/UI/Game/UnitAbilities").
Platform::Templates::TemplateObject Ability();
Platform::Templates::TemplateObject Abilities();
// The selected-unit panel, held by the HUD and bound by whoever shows it.
void AddSelectedUnit(Platform::Templates::TemplateObject& hud);

}  // namespace Torvane::Quarn::Game::Ui::UnitInfoTemplates
