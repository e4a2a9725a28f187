#pragma once
// The generated templates of the technology tree: the popup, one element, and the HUD button
// that the match screen carries.
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui::TechTreeTemplates {

// "Templates/UI/Popup/TechTreeView".
Platform::Templates::TemplateObject Popup();
// "Templates/UI/Game/TechTreeElement".
Platform::Templates::TemplateObject Element();
// "Templates/UI/Game/ButtonTechInfo": one entry of what a technology unlocks.
Platform::Templates::TemplateObject InfoButton();
// The button on the match screen's HUD object ("Hud/TechTreeButton").
void HudButton(Platform::Templates::TemplateObject& hud);

}  // namespace Torvane::Quarn::Game::Ui::TechTreeTemplates
