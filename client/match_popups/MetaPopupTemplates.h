#pragma once
// The templates of the meta game's popups shown over the menus: the journey leaderboard with its
// row, the unlocked-stuff announcement and the rank reached; PopupTemplates::All() adds them to
// the popups' writer.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/StoredValues.h"
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Popups {

struct MetaPopupTemplates {
  using TemplateObject = Platform::Templates::TemplateObject;

  static void Add(std::vector<std::pair<std::string, TemplateObject>>& all);

  // The pieces of the meta game's popups: a root over the whole window with the dim layer that
  // catches taps, its card, the amber band across the card's top with its title, the close button.
  static TemplateObject PopupRoot(const std::string& name);
  static TemplateObject& Card(TemplateObject& root, Platform::Templates::StoredVector2 size);
  static TemplateObject& Header(TemplateObject& card, const std::string& title);
  static void CloseButton(TemplateObject& card);
};

}  // namespace Torvane::Quarn::View::Popups
