/*
 * Describes the city indicator components as stored records from which live components are set up.
 * Reflect names the fields for the template reader, Apply copies plain values, and Connect
 * resolves stored references to scene objects through the template's links. CityTemplates.cpp
 * fills the references with paths, so a field, its Reflect line and its Connect line have to
 * change together.
 */
#pragma once
// The stored forms of the city indicators.
#include <string>
#include <vector>

#include "match_hud/HudData.h"
#include "match_hud/city/CityIndicator.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui::Data {

// Hands a member to the visitor under its own spelling, so renaming a member also renames its
// stored field. It needs a visitor named v and a Self alias where it is used.
#define TORVANE_HUD_FIELD(Name) v.Field(#Name, &Self::Name)

class CityFoodAnimationData : public T::ComponentRecord<CityFoodAnimationData, CityFoodAnimation> {
 public:
  using Self = CityFoodAnimationData;
  // The city indicator gets these defaults, because its template adds the record without setting a
  // value.
  float flyDuration = 0.6f, delayBetweenFood = 0.12f, curveFactor = 4;
  void Apply(CityFoodAnimation& c) const {
    c.flyDuration = flyDuration;
    c.delayBetweenFood = delayBetweenFood;
    c.curveFactor = curveFactor;
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(flyDuration);
    TORVANE_HUD_FIELD(delayBetweenFood);
    TORVANE_HUD_FIELD(curveFactor);
  }
};
TORVANE_RECORD(CityFoodAnimationData, T::ComponentData, "Torvane.Quarn.Game.Ui.CityFoodAnimationData", "Torvane.Client");

class CityIndicatorViewData : public T::ComponentRecord<CityIndicatorViewData, CityIndicatorView> {
 public:
  using Self = CityIndicatorViewData;
  Ref cityFoodAnimation, capital, currentCityLevel, levelUpRewardIndicator, overIndicatorUnitsNumberContainer,
      overIndicatorUnitsNumberValueText, overIndicatorFoodNumberContainer, overIndicatorFoodNumberValueText, incomeValueText, content,
      enemyIndicator;
  std::vector<Ref> unitSlots, cornSlots, corns, cornsRedStroked;
  // A reference left out here is stored but never reaches the view, so its member would keep the
  // value it had.
  void Connect(CityIndicatorView& c, const T::TemplateLinks& l) const {
    c.cityFoodAnimation = Linked<CityFoodAnimation>(l, cityFoodAnimation);
    c.capital = LinkedObject(l, capital);
    c.currentCityLevel = Linked<Platform::UI::Label>(l, currentCityLevel);
    c.levelUpRewardIndicator = LinkedObject(l, levelUpRewardIndicator);
    c.overIndicatorUnitsNumberContainer = LinkedObject(l, overIndicatorUnitsNumberContainer);
    c.overIndicatorUnitsNumberValueText = Linked<Platform::UI::Label>(l, overIndicatorUnitsNumberValueText);
    c.overIndicatorFoodNumberContainer = LinkedObject(l, overIndicatorFoodNumberContainer);
    c.overIndicatorFoodNumberValueText = Linked<Platform::UI::Label>(l, overIndicatorFoodNumberValueText);
    c.incomeValueText = Linked<Platform::UI::Label>(l, incomeValueText);
    c.content = LinkedObject(l, content);
    c.enemyIndicator = LinkedObject(l, enemyIndicator);
    // Emptied first so that connecting again replaces the slots: five stored slots stay five
    // instead of becoming ten.
    c.unitSlots.clear();
    // One entry is pushed per reference, in stored order, so a slot has the same index in the
    // record and in the view.
    for (const auto& r : unitSlots) c.unitSlots.push_back(Linked<Platform::UI::Image>(l, r));
    const auto objects = [&](const std::vector<Ref>& refs, std::vector<Platform::SceneObject*>& out) {
      out.clear();
      for (const auto& r : refs) out.push_back(LinkedObject(l, r));
    };
    // The template fills these three lists in step, so index 2 in each belongs to the same corn
    // slot. Reordering one alone would pair a slot with another slot's corn or red cover.
    objects(cornSlots, c.cornSlots);
    objects(corns, c.corns);
    objects(cornsRedStroked, c.cornsRedStroked);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(cityFoodAnimation);
    TORVANE_HUD_FIELD(capital);
    TORVANE_HUD_FIELD(currentCityLevel);
    TORVANE_HUD_FIELD(levelUpRewardIndicator);
    TORVANE_HUD_FIELD(overIndicatorUnitsNumberContainer);
    TORVANE_HUD_FIELD(overIndicatorUnitsNumberValueText);
    TORVANE_HUD_FIELD(overIndicatorFoodNumberContainer);
    TORVANE_HUD_FIELD(overIndicatorFoodNumberValueText);
    TORVANE_HUD_FIELD(incomeValueText);
    TORVANE_HUD_FIELD(content);
    TORVANE_HUD_FIELD(enemyIndicator);
    TORVANE_HUD_FIELD(unitSlots);
    TORVANE_HUD_FIELD(cornSlots);
    TORVANE_HUD_FIELD(corns);
    TORVANE_HUD_FIELD(cornsRedStroked);
  }
};
TORVANE_RECORD(CityIndicatorViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.CityIndicatorViewData", "Torvane.Client");

class CityIndicatorsViewData : public T::ComponentRecord<CityIndicatorsViewData, CityIndicatorsView> {
 public:
  using Self = CityIndicatorsViewData;
  Ref holder;
  std::string indicatorPrefab;
  void Connect(CityIndicatorsView& c, const T::TemplateLinks& l) const {
    // The view holds a transform, not the object. A holder that does not resolve leaves the view's
    // member as it was.
    if (auto* o = LinkedObject(l, holder)) c.holder = &o->GetTransform();
    // An empty path loads nothing. Otherwise the path has to equal the name under which
    // CityTemplates() lists the indicator.
    if (!indicatorPrefab.empty()) c.indicatorPrefab = Common::Quarn::Generic::ItemTemplates().Load(indicatorPrefab);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(holder);
    TORVANE_HUD_FIELD(indicatorPrefab);
  }
};
TORVANE_RECORD(CityIndicatorsViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.CityIndicatorsViewData", "Torvane.Client");

// Has no values to store: adding the record to a template object is all it takes to ask for the
// component, so Reflect has nothing to name.
class CitiesLevelUpRewardNotificationsData
    : public T::ComponentRecord<CitiesLevelUpRewardNotificationsData, CitiesLevelUpRewardNotifications> {
 public:
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(CitiesLevelUpRewardNotificationsData, T::ComponentData, "Torvane.Quarn.Game.Ui.CitiesLevelUpRewardNotificationsData",
               "Torvane.Client");

#undef TORVANE_HUD_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
