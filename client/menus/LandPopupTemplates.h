#pragma once
// The templates of the land state popups (menus/LandEmptyStatePopupView.h,
// LandAttackedStatePopupView.h, LandNormalStatePopupView.h), in the meta popups' look.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

struct LandPopupTemplates {
  static void Add(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);
};

}  // namespace Torvane::Quarn::View::Menus
