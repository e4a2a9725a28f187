#pragma once
// The stored form of the unit stats block.
#include "match_hud/HudData.h"
#include "match_hud/units/SelectedUnit.h"
#include "match_hud/units/UnitAbilitiesScrollView.h"
#include "match_hud/units/UnitAbilityView.h"
#include "match_hud/units/UnitInfo.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui::Data {

#define TORVANE_UNIT_INFO_FIELD(Name) v.Field(#Name, &Self::Name)

class UnitInfoViewData : public T::ComponentRecord<UnitInfoViewData, UnitInfoView> {
 public:
  using Self = UnitInfoViewData;
  Ref icon, healthValue, meleeValue, meleeStrikesValue, rangeValue, distanceValue, speedValue, powerValue, descriptionNotes,
      levelValue;
  void Connect(UnitInfoView& c, const T::TemplateLinks& l) const {
    c.icon = Linked<Platform::UI::Image>(l, icon);
    c.healthValue = Linked<Platform::UI::Label>(l, healthValue);
    c.meleeValue = Linked<Platform::UI::Label>(l, meleeValue);
    c.meleeStrikesValue = Linked<Platform::UI::Label>(l, meleeStrikesValue);
    c.rangeValue = Linked<Platform::UI::Label>(l, rangeValue);
    c.distanceValue = Linked<Platform::UI::Label>(l, distanceValue);
    c.speedValue = Linked<Platform::UI::Label>(l, speedValue);
    c.powerValue = Linked<Platform::UI::Label>(l, powerValue);
    c.descriptionNotes = Linked<Platform::UI::Label>(l, descriptionNotes);
    c.levelValue = Linked<Platform::UI::Label>(l, levelValue);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_UNIT_INFO_FIELD(icon);
    TORVANE_UNIT_INFO_FIELD(healthValue);
    TORVANE_UNIT_INFO_FIELD(meleeValue);
    TORVANE_UNIT_INFO_FIELD(meleeStrikesValue);
    TORVANE_UNIT_INFO_FIELD(rangeValue);
    TORVANE_UNIT_INFO_FIELD(distanceValue);
    TORVANE_UNIT_INFO_FIELD(speedValue);
    TORVANE_UNIT_INFO_FIELD(powerValue);
    TORVANE_UNIT_INFO_FIELD(descriptionNotes);
    TORVANE_UNIT_INFO_FIELD(levelValue);
  }
};
TORVANE_RECORD(UnitInfoViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.UnitInfoViewData", "Torvane.Client");

class SelectedUnitViewData : public T::ComponentRecord<SelectedUnitViewData, SelectedUnitView> {
 public:
  using Self = SelectedUnitViewData;
  Ref frame, infoButton, unitName, unitInfoView, closeButton, containedUnitInfoButton, unitDescriptionText, containdedUnitInfoButtonIcon,
      containdedUnitInfoButtonName;
  float unitDescriptionBorderIdentValue = -35, unitDescriptionBorderIdentIfInfoButtonValue = 235;
  void Connect(SelectedUnitView& c, const T::TemplateLinks& l) const {
    c.frame = LinkedObject(l, frame);
    c.infoButton = Linked<Platform::UI::Button>(l, infoButton);
    c.unitName = Linked<Platform::UI::Label>(l, unitName);
    c.unitInfoView = Linked<UnitInfoView>(l, unitInfoView);
    c.closeButton = Linked<Platform::UI::Button>(l, closeButton);
    c.containedUnitInfoButton = Linked<Platform::UI::Button>(l, containedUnitInfoButton);
    c.unitDescriptionText = Linked<Platform::UI::RectTransform>(l, unitDescriptionText);
    c.containdedUnitInfoButtonIcon = Linked<Platform::UI::Image>(l, containdedUnitInfoButtonIcon);
    c.containdedUnitInfoButtonName = Linked<Platform::UI::Label>(l, containdedUnitInfoButtonName);
    c.unitDescriptionBorderIdentValue = unitDescriptionBorderIdentValue;
    c.unitDescriptionBorderIdentIfInfoButtonValue = unitDescriptionBorderIdentIfInfoButtonValue;
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_UNIT_INFO_FIELD(frame);
    TORVANE_UNIT_INFO_FIELD(infoButton);
    TORVANE_UNIT_INFO_FIELD(unitName);
    TORVANE_UNIT_INFO_FIELD(unitInfoView);
    TORVANE_UNIT_INFO_FIELD(closeButton);
    TORVANE_UNIT_INFO_FIELD(containedUnitInfoButton);
    TORVANE_UNIT_INFO_FIELD(unitDescriptionText);
    TORVANE_UNIT_INFO_FIELD(containdedUnitInfoButtonIcon);
    TORVANE_UNIT_INFO_FIELD(containdedUnitInfoButtonName);
    TORVANE_UNIT_INFO_FIELD(unitDescriptionBorderIdentValue);
    TORVANE_UNIT_INFO_FIELD(unitDescriptionBorderIdentIfInfoButtonValue);
  }
};
TORVANE_RECORD(SelectedUnitViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.SelectedUnitViewData", "Torvane.Client");

class UnitAbilityViewData : public T::ComponentRecord<UnitAbilityViewData, UnitAbilityView> {
 public:
  using Self = UnitAbilityViewData;
  Ref tint, actionIcon, selectionFrame, priceContainer, price, button;
  void Connect(UnitAbilityView& c, const T::TemplateLinks& l) const {
    c.tint = LinkedObject(l, tint);
    c.actionIcon = Linked<Platform::UI::Image>(l, actionIcon);
    c.selectionFrame = LinkedObject(l, selectionFrame);
    c.priceContainer = LinkedObject(l, priceContainer);
    c.price = Linked<Platform::UI::Label>(l, price);
    c.button = Linked<Platform::UI::Button>(l, button);
    c.iconsHolder = &ActionsBar::HudIcons();
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_UNIT_INFO_FIELD(tint);
    TORVANE_UNIT_INFO_FIELD(actionIcon);
    TORVANE_UNIT_INFO_FIELD(selectionFrame);
    TORVANE_UNIT_INFO_FIELD(priceContainer);
    TORVANE_UNIT_INFO_FIELD(price);
    TORVANE_UNIT_INFO_FIELD(button);
  }
};
TORVANE_RECORD(UnitAbilityViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.UnitAbilityViewData", "Torvane.Client");
class UnitAbilitiesScrollViewData
    : public Common::Quarn::Generic::ListViewRecord<UnitAbilitiesScrollViewData, UnitAbilitiesScrollView> {};
TORVANE_RECORD(UnitAbilitiesScrollViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.UnitAbilitiesScrollViewData", "Torvane.Client");

#undef TORVANE_UNIT_INFO_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
