/*
 * Describes how the city views are stored and how a stored record sets up a live view. Reflect
 * names the stored fields, and Apply or Connect copies them into the component. Records with links
 * first connect these through their view's link list, then load item templates and copy timings
 * where they have them. The defaults here stand for values that a stored record does not give.
 */
#pragma once
// The stored forms of the city indicators and the city menu: their views' link lists, then
// the item templates and timings.
#include <string>
#include <vector>

#include "match_hud/HudRecord.h"
#include "match_hud/city/CityNotifications.h"
#include "match_hud/city/CityFoodAnimation.h"
#include "match_hud/city/CityIndicatorView.h"
#include "match_hud/city/CityIndicatorsView.h"
#include "match_hud/city/CityMenu.h"
#include "match_hud/city/CityBuildingIcon.h"
#include "match_hud/city/CityMenuView.h"
#include "match_hud/city/CitySummonIcon.h"
#include "match_hud/city/CityUnitIcon.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui::Data {

// Uses the member's name as the stored key too, so renaming a member changes the stored form. It
// needs a parameter called v and a Self alias in the record, and is undefined again at the end of
// the namespace.
#define TORVANE_HUD_FIELD(Name) v.Field(#Name, &Self::Name)

// Holds only numbers; the indicator, the match and the effects root are set at run time and are
// not stored.
class CityFoodAnimationData : public T::ComponentRecord<CityFoodAnimationData, CityFoodAnimation> {
 public:
  using Self = CityFoodAnimationData;
  // The same defaults stand in CityFoodAnimation. Apply overwrites the component's values, so a
  // change to a default made only there has no effect on a view set up from this record.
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

TORVANE_LINK_RECORD(CityIndicatorViewData, CityIndicatorView, TORVANE_CITY_INDICATOR_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.CityIndicatorViewData", "Torvane.Client");

class CityIndicatorsViewData : public T::ComponentRecord<CityIndicatorsViewData, CityIndicatorsView> {
 public:
  using Self = CityIndicatorsViewData;
  TORVANE_RECORD_LINKS(CityIndicatorsViewData, TORVANE_CITY_INDICATORS_VIEW_LINKS)
  std::string indicatorPrefab;
  // The links are connected first, then the path is turned into a template.
  void Connect(CityIndicatorsView& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
    // An empty path leaves the component's template as it is instead of asking for a template
    // without a name.
    if (!indicatorPrefab.empty()) c.indicatorPrefab = Common::Quarn::Generic::ItemTemplates().Load(indicatorPrefab);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_HUD_FIELD(indicatorPrefab);
  }
};
TORVANE_RECORD(CityIndicatorsViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.CityIndicatorsViewData", "Torvane.Client");

// Has no settings, so Reflect is empty; the record exists so that the component can be named in a
// stored template.
class CitiesLevelUpRewardNotificationsData
    : public T::ComponentRecord<CitiesLevelUpRewardNotificationsData, CitiesLevelUpRewardNotifications> {
 public:
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(CitiesLevelUpRewardNotificationsData, T::ComponentData, "Torvane.Quarn.Game.Ui.CitiesLevelUpRewardNotificationsData",
               "Torvane.Client");

TORVANE_LINK_RECORD(CityBuildingIconData, CityBuildingIcon, TORVANE_CITY_BUILDING_ICON_LINKS, "Torvane.Quarn.Game.Ui.CityBuildingIconData",
                    "Torvane.Client");

// The unit card and the champion card share their links.
TORVANE_LINK_RECORD(CityUnitIconData, CityUnitIcon, TORVANE_CITY_UNIT_ICON_LINKS, "Torvane.Quarn.Game.Ui.CityUnitIconData",
                    "Torvane.Client");
TORVANE_LINK_RECORD(CitySummonIconData, CitySummonIcon, TORVANE_CITY_UNIT_ICON_LINKS, "Torvane.Quarn.Game.Ui.CitySummonIconData",
                    "Torvane.Client");

// Stores the city menu's links, its three card templates and the layout and timing of its rings. A
// new setting needs a member, a line in Connect and a line in Reflect: without the first line the
// view never gets it, without the second it stays at its default.
class CityMenuViewData : public T::ComponentRecord<CityMenuViewData, CityMenuView> {
 public:
  using Self = CityMenuViewData;
  TORVANE_RECORD_LINKS(CityMenuViewData, TORVANE_CITY_MENU_VIEW_LINKS)
  std::string prefabBuilding, prefabUnits, prefabSummons;
  float lowLevelMenuDistance = 130, lowLevelMenuDistanceForAbove5 = 165, lowLevelMenuDistanceForAbove9 = 205;
  float highLevelMenuAnimationTime = 0.5f, lowLevelMenuAnimationTime = 0.5f, delayAfterLevelUpTime = 2.8f;
  // The easing is kept as a plain integer and cast back in Connect without a range check. Stored
  // values therefore depend on the numbering of the Ease enum, and reordering that enum would
  // change their meaning.
  std::int32_t highLevelMenuEasing = static_cast<std::int32_t>(Platform::Tweening::Ease::OutBack);
  void Connect(CityMenuView& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
    // Shared by the three card paths; an empty path leaves that card's template untouched.
    const auto load = [](const std::string& path, Common::Quarn::Api::Pools::ViewTemplate& out) {
      if (!path.empty()) out = Common::Quarn::Generic::ItemTemplates().Load(path);
    };
    load(prefabBuilding, c.prefabBuilding);
    load(prefabUnits, c.prefabUnits);
    load(prefabSummons, c.prefabSummons);
    c.lowLevelMenuDistance = lowLevelMenuDistance;
    c.lowLevelMenuDistanceForAbove5 = lowLevelMenuDistanceForAbove5;
    c.lowLevelMenuDistanceForAbove9 = lowLevelMenuDistanceForAbove9;
    c.highLevelMenuAnimationTime = highLevelMenuAnimationTime;
    c.lowLevelMenuAnimationTime = lowLevelMenuAnimationTime;
    c.delayAfterLevelUpTime = delayAfterLevelUpTime;
    c.highLevelMenuEasing = static_cast<Platform::Tweening::Ease>(highLevelMenuEasing);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_HUD_FIELD(prefabBuilding);
    TORVANE_HUD_FIELD(prefabUnits);
    TORVANE_HUD_FIELD(prefabSummons);
    TORVANE_HUD_FIELD(lowLevelMenuDistance);
    TORVANE_HUD_FIELD(lowLevelMenuDistanceForAbove5);
    TORVANE_HUD_FIELD(lowLevelMenuDistanceForAbove9);
    TORVANE_HUD_FIELD(highLevelMenuAnimationTime);
    TORVANE_HUD_FIELD(lowLevelMenuAnimationTime);
    TORVANE_HUD_FIELD(delayAfterLevelUpTime);
    TORVANE_HUD_FIELD(highLevelMenuEasing);
  }
};
TORVANE_RECORD(CityMenuViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.CityMenuViewData", "Torvane.Client");

#undef TORVANE_HUD_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
