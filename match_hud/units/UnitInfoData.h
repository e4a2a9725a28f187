/*
 * Keeps links to the block's widgets as references in a record and turns them into typed pointers
 * on a UnitInfoView. Each of the ten members appears three times, declared as a Ref, resolved in
 * Connect and named in Reflect, so a new widget needs a line in all three.
 */
#pragma once
// The stored form of the unit stats block.
#include "match_hud/HudData.h"
#include "match_hud/units/UnitInfo.h"

namespace Torvane::Quarn::Game::Ui::Data {

// The member's own identifier becomes its field name, so renaming a member also renames the field
// in the stored data.
#define TORVANE_UNIT_INFO_FIELD(Name) v.Field(#Name, &Self::Name)

class UnitInfoViewData : public T::ComponentRecord<UnitInfoViewData, UnitInfoView> {
 public:
  using Self = UnitInfoViewData;
  Ref icon, healthValue, meleeValue, meleeStrikesValue, rangeValue, distanceValue, speedValue, powerValue, descriptionNotes,
      levelValue;
  // The icon resolves to an Image and the other nine to Labels, so each reference has to lead to a
  // widget of that kind.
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

#undef TORVANE_UNIT_INFO_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
