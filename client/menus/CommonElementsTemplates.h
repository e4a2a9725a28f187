#pragma once
// The templates' parts of the menus' shared elements, placed by the screens that use them.
#include <string>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

struct CommonElementsTemplates {
  // The open-room button, hidden, at the lower right above the navigation bar of `root` (a
  // screen's root); `bottom` is the height it stands above.
  static void RoomsNotificationsButton(Platform::Templates::TemplateObject& root, float bottom);
};

}  // namespace Torvane::Quarn::View::Menus
