/*
 * Keeps the panel's links and two widths in a record that fills a live view. Apply copies the
 * widths and hands over the shared icons, Connect resolves the stored links into the view's
 * members, and Reflect names the links and widths to a visitor. The info block's record consists
 * of links alone, so one macro defines it.
 */
#pragma once
// The stored forms of the selected-object panel and of the info block: their views' link lists
// (the panel's then its widths).
#include "match_hud/HudRecord.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/BaseInfoView.h"
#include "match_hud/actions/SelectedObject.h"
#include "match_hud/actions/UserActionsScrollView.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui::Data {

// The member's own name becomes the field's key, so renaming a member changes the stored form.
#define TORVANE_SELECTED_OBJECT_FIELD(Name) v.Field(#Name, &Self::Name)

class SelectedObjectInfoViewData : public T::ComponentRecord<SelectedObjectInfoViewData, SelectedObjectInfoView> {
 public:
  using Self = SelectedObjectInfoViewData;
  TORVANE_RECORD_LINKS(SelectedObjectInfoViewData, TORVANE_SELECTED_OBJECT_INFO_VIEW_LINKS)
  float userActionWidth = 120, userActionsSpacingValue = 30;
  void Apply(SelectedObjectInfoView& c) const {
    c.userActionWidth = userActionWidth;
    c.userActionsSpacingValue = userActionsSpacingValue;
    const auto& icons = ActionsBar::HudIcons();
    // The view keeps this address, so the icons holder has to outlive the view.
    c.iconsHolder = &icons;
    c.summonUnitsIcon = icons.summonToken;
    c.commonUnitsIcon = icons.city;
    // The text's inline pictures of a unit slot, empty and taken.
    static const auto empty = std::make_shared<const Platform::UI::Sprite>("unitslot", Platform::Vector2{64, 64});
    static const auto full = std::make_shared<const Platform::UI::Sprite>("unitslot_filled", Platform::Vector2{64, 64});
    // Both sprites are made once, at the first Apply, and shared by the views filled after it.
    c.unitSlotEmpty = empty;
    c.unitSlotFull = full;
  }
  void Connect(SelectedObjectInfoView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_SELECTED_OBJECT_FIELD(userActionWidth);
    TORVANE_SELECTED_OBJECT_FIELD(userActionsSpacingValue);
  }
};
TORVANE_RECORD(SelectedObjectInfoViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.SelectedObjectInfoViewData", "Torvane.Client");

TORVANE_LINK_RECORD(BaseInfoViewData, BaseInfoView, TORVANE_BASE_INFO_VIEW_LINKS, "Torvane.Quarn.Game.Ui.BaseInfoViewData",
                    "Torvane.Client");

#undef TORVANE_SELECTED_OBJECT_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
