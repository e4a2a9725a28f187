#pragma once
// The templates of the PvP popups (the room invitation, the room-closed notice) and of the match
// set-up's two game-mode explanations; PopupTemplates::All() adds them to the popups' writer.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Popups {

struct PvpPopupTemplates {
  static void Add(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);
};

}  // namespace Torvane::Quarn::View::Popups
