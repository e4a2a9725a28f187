#pragma once
// The generated template of the unit badge ("Templates/UI/Game/UnitIndicator").
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui::UnitIndicatorTemplates {

Platform::Templates::TemplateObject Badge();
// "Templates/UI/Game/DamageIndicator": the "-N" over a unit hit in melee.
Platform::Templates::TemplateObject DamageNumber();
// "Templates/UI/Game/PotentialDamage": the "-N" a shot of the selected unit would deal, on a badge.
Platform::Templates::TemplateObject PotentialDamage();

}  // namespace Torvane::Quarn::Game::Ui::UnitIndicatorTemplates
