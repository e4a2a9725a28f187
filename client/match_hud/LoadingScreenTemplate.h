#pragma once
// The generated template of the plain loading screen ("Templates/UI/Menu/LoadingScreen").
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui::LoadingScreenTemplate {

Platform::Templates::TemplateObject Screen();

}  // namespace Torvane::Quarn::Game::Ui::LoadingScreenTemplate
