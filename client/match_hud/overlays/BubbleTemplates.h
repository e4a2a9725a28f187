#pragma once
// The generated templates of the speech bubbles ("Game/EmojiBubble", "Game/CityMessageBubble")
// and the match screen's layers that hold them.
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui::BubbleTemplates {

Platform::Templates::TemplateObject EmojiBubble();
Platform::Templates::TemplateObject CityMessageBubble();
// The layers "Hud/UnitEmojis" and "Hud/CityMessages".
void HudLayers(Platform::Templates::TemplateObject& hud);

}  // namespace Torvane::Quarn::Game::Ui::BubbleTemplates
