#pragma once
// The capture bar's part of the match screen's template: the developer's opener and the bar of
// three buttons (hide the interface, show it again, end the turn), beside the HUD rather than in
// it so that hiding the HUD leaves the bar on screen.
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui::RecordUiTemplates {

// Adds "Record" (the opener "Record/Open" and the bar "Record/Bar") under the screen's root.
void AddRecordBar(Platform::Templates::TemplateObject& screenRoot);

}  // namespace Torvane::Quarn::Game::Ui::RecordUiTemplates
