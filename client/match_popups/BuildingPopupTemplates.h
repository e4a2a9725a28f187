#pragma once
// The templates of the meta buildings' popups: the requirement and unlock rows any building's
// upgrade popup lists, the territory slot mark, the fortress upgrade popup and the to-fortress
// popup; PopupTemplates::All() adds them to the popups' writer.
#include <string>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Popups {

struct BuildingPopupTemplates {
  using TemplateObject = Platform::Templates::TemplateObject;
  using V2 = Platform::Templates::StoredVector2;

  static void Add(std::vector<std::pair<std::string, TemplateObject>>& all);

  // The pieces the buildings' popups and screens share, placed at `anchor` (also their pivot).
  // A bar: its track and the horizontally filled image "Fill" the view sets.
  static TemplateObject& FilledBar(TemplateObject& parent, const std::string& name, V2 anchor, V2 size, V2 position,
                                   Platform::Color colour);
  // The upgrade button: the caption, the price text "Cost" and the hidden lock sign "Lock".
  static TemplateObject& UpgradeButton(TemplateObject& parent, V2 anchor, V2 size, V2 position);
  // The speed-up button (hidden): the caption and the gem cost's text "Cost/Text".
  static TemplateObject& SpeedUpButton(TemplateObject& parent, V2 anchor, V2 size, V2 position);
};

}  // namespace Torvane::Quarn::View::Popups
