#pragma once
// The Shop page's part of the main menu's template (the scrolled sections, the jump buttons, the
// fly-ins' root and the page's view) and the templates of the shop's item views.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

struct ShopPageTemplates {
  // The daily deal item's template (the shop's list and the developers' deals test use it).
  static constexpr const char* DealItemTemplate = "Templates/UI/Menu/Shop/ShopDailyDealItem";
  // Puts the shop on `page`, the page's object in the pager's strip; `at` is its path from the
  // main menu's root ("Pager/Content/ShopPage").
  static void Fill(Platform::Templates::TemplateObject& page, const std::string& at);
  // Adds "Templates/UI/Menu/Shop/<item>" for the daily deal, currency pack, crate and tribe items.
  static void AddItems(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);
};

}  // namespace Torvane::Quarn::View::Menus
