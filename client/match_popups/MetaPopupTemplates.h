#pragma once
// The templates of the meta game's popups shown over the menus: the journey leaderboard with its
// row, the unlocked-stuff announcement and the rank reached; PopupTemplates::All() adds them to
// the popups' writer.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Popups {

struct MetaPopupTemplates {
  static void Add(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);
};

}  // namespace Torvane::Quarn::View::Popups
