#pragma once
// The generated template of the unit badge ("Templates/UI/Game/UnitIndicator").
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui::UnitIndicatorTemplates {

Platform::Templates::TemplateObject Badge();
// "Templates/UI/Game/DamageIndicator": the "-N" over a unit hit in melee.
Platform::Templates::TemplateObject DamageNumber();

}  // namespace Torvane::Quarn::Game::Ui::UnitIndicatorTemplates
