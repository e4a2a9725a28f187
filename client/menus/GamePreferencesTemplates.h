#pragma once
// The view templates of the game preferences screen and of its selectors' pages, in the menus'
// look; MenuTemplates writes them with the shell's.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Data {
class TextsListScrollViewData;
}

namespace Torvane::Quarn::View::Menus {

struct GamePreferencesTemplates {
  // Each template with its resource name.
  static std::vector<std::pair<std::string, Platform::Templates::TemplateObject>> All();
  // A text selector in `container` (at path `at` of its template): its caption, the arrows and
  // the snap scroll over the list view of text pages (this screen's page template). The list view
  // and the snap scroll sit on `at` + "/Frame/Viewport".
  static View::Data::TextsListScrollViewData& TextSelector(Platform::Templates::TemplateObject& container, const std::string& at,
                                                     const std::string& caption);
};

}  // namespace Torvane::Quarn::View::Menus
