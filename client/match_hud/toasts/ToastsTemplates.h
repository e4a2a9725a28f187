#pragma once
// The generated templates of the toasts: the game-action toast ("Game/ToastGameAction"), the
// capture marker ("Game/CaptureMarker"), the disconnect banner ("Toast/DisconnectView"), and
// the match screen's layer that holds the toasts and markers.
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui::ToastsTemplates {

Platform::Templates::TemplateObject GameActionToast();
Platform::Templates::TemplateObject CaptureMarker();
Platform::Templates::TemplateObject DisconnectBanner();
// The layer under the HUD's widgets ("Hud/UnitToasts").
void HudLayer(Platform::Templates::TemplateObject& hud);

}  // namespace Torvane::Quarn::Game::Ui::ToastsTemplates
