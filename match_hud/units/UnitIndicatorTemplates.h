#pragma once
// The generated template of the unit badge ("Templates/UI/Game/UnitIndicator").
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui::UnitIndicatorTemplates {

Platform::Templates::TemplateObject Badge();

}  // namespace Torvane::Quarn::Game::Ui::UnitIndicatorTemplates
