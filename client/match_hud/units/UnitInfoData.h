/*
 * Stored records for the unit info, selected unit and ability views, which the templates fill with
 * the paths of their objects. `Connect` resolves the links into the view and sets what isn't a
 * link, while `Reflect` names the fields of the stored form.
 */
#pragma once
// The stored form of the unit stats block.
#include "match_hud/HudRecord.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/units/SelectedUnit.h"
#include "match_hud/units/UnitAbilitiesScrollView.h"
#include "match_hud/units/UnitAbilityView.h"
#include "match_hud/units/UnitInfo.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui::Data {

// Uses the C++ name as the stored name, so renaming the member renames the stored field. It relies
// on a `Self` alias in the class.
#define TORVANE_UNIT_INFO_FIELD(Name) v.Field(#Name, &Self::Name)

TORVANE_LINK_RECORD(UnitInfoViewData, UnitInfoView, TORVANE_UNIT_INFO_VIEW_LINKS, "Torvane.Quarn.Game.Ui.UnitInfoViewData",
                    "Torvane.Client");

// A plain value takes three steps: a member with its default, a copy in `Connect` and a field in
// `Reflect`. Without the copy the view keeps its own value; without the field the value isn't part
// of the stored form.
class SelectedUnitViewData : public T::ComponentRecord<SelectedUnitViewData, SelectedUnitView> {
 public:
  using Self = SelectedUnitViewData;
  TORVANE_RECORD_LINKS(SelectedUnitViewData, TORVANE_SELECTED_UNIT_VIEW_LINKS)
  float unitDescriptionBorderIdentValue = -35, unitDescriptionBorderIdentIfInfoButtonValue = 235;
  void Connect(SelectedUnitView& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
    c.unitDescriptionBorderIdentValue = unitDescriptionBorderIdentValue;
    c.unitDescriptionBorderIdentIfInfoButtonValue = unitDescriptionBorderIdentIfInfoButtonValue;
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_UNIT_INFO_FIELD(unitDescriptionBorderIdentValue);
    TORVANE_UNIT_INFO_FIELD(unitDescriptionBorderIdentIfInfoButtonValue);
  }
};
TORVANE_RECORD(SelectedUnitViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.SelectedUnitViewData", "Torvane.Client");

class UnitAbilityViewData : public T::ComponentRecord<UnitAbilityViewData, UnitAbilityView> {
 public:
  TORVANE_RECORD_LINKS(UnitAbilityViewData, TORVANE_UNIT_ABILITY_VIEW_LINKS)
  void Connect(UnitAbilityView& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
    // The icon set isn't a stored field: the view is pointed at the one `HudIcons` returns, which
    // the unit info view also uses.
    c.iconsHolder = &ActionsBar::HudIcons();
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
  }
};
TORVANE_RECORD(UnitAbilityViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.UnitAbilityViewData", "Torvane.Client");
class UnitAbilitiesScrollViewData
    : public Common::Quarn::Generic::ListViewRecord<UnitAbilitiesScrollViewData, UnitAbilitiesScrollView> {};
// The record adds no fields of its own; `Holder` and `ViewPrefab`, which the template sets, come
// from its base.
TORVANE_RECORD(UnitAbilitiesScrollViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.UnitAbilitiesScrollViewData", "Torvane.Client");

#undef TORVANE_UNIT_INFO_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
