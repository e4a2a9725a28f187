#pragma once
// The generated templates of the tips: "Templates/UI/Game/TipBubble" (the bubble on the HUD) and
// "Templates/UI/Game/TipMarker" (the mark standing on the map).
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui::TipTemplates {

Platform::Templates::TemplateObject Bubble();
Platform::Templates::TemplateObject Marker();

}  // namespace Torvane::Quarn::Game::Ui::TipTemplates
