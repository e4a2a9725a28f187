#pragma once
// The settings screen's view template (Templates/UI/Menu/SettingsScreen), in the menus' look.
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

Platform::Templates::TemplateObject SettingsScreenTemplate();

}  // namespace Torvane::Quarn::View::Menus
