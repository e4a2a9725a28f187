#pragma once
// The harbour-and-ship upgrade popup's template; PopupTemplates::All() adds it to the popups'
// writer.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Popups {

void AddHarbourAndShipUpgradePopupTemplate(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);

}  // namespace Torvane::Quarn::View::Popups
