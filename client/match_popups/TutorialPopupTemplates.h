#pragma once
// The templates of the tutorial's popups (the tip, the note, the quest-info bubble, the welcome
// prompt and the losing-advantage choice); PopupTemplates::All() adds them to the popups' writer.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Popups {

struct TutorialPopupTemplates {
  static void Add(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);
};

}  // namespace Torvane::Quarn::View::Popups
