#pragma once
// The generated template of the unit stats block ("Templates/UI/Game/UnitInfo"), for the unit
// panels and popups that embed it.
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui::UnitInfoTemplates {

Platform::Templates::TemplateObject Block();

}  // namespace Torvane::Quarn::Game::Ui::UnitInfoTemplates
