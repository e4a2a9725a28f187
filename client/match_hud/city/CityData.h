#pragma once
// The stored forms of the city indicators.
#include <string>
#include <vector>

#include "match_hud/HudData.h"
#include "match_hud/city/CityFoodAnimation.h"
#include "match_hud/city/CityIndicatorView.h"
#include "match_hud/city/CityIndicatorsView.h"
#include "match_hud/city/CityMenu.h"
#include "match_hud/city/CityBuildingIcon.h"
#include "match_hud/city/CityMenuView.h"
#include "match_hud/city/CitySummonIcon.h"
#include "match_hud/city/CityUnitIcon.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui::Data {

#define TORVANE_HUD_FIELD(Name) v.Field(#Name, &Self::Name)

class CityFoodAnimationData : public T::ComponentRecord<CityFoodAnimationData, CityFoodAnimation> {
 public:
  using Self = CityFoodAnimationData;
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
    c.unitSlots.clear();
    for (const auto& r : unitSlots) c.unitSlots.push_back(Linked<Platform::UI::Image>(l, r));
    const auto objects = [&](const std::vector<Ref>& refs, std::vector<Platform::SceneObject*>& out) {
      out.clear();
      for (const auto& r : refs) out.push_back(LinkedObject(l, r));
    };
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
    if (auto* o = LinkedObject(l, holder)) c.holder = &o->GetTransform();
    if (!indicatorPrefab.empty()) c.indicatorPrefab = Common::Quarn::Generic::ItemTemplates().Load(indicatorPrefab);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(holder);
    TORVANE_HUD_FIELD(indicatorPrefab);
  }
};
TORVANE_RECORD(CityIndicatorsViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.CityIndicatorsViewData", "Torvane.Client");

class CitiesLevelUpRewardNotificationsData
    : public T::ComponentRecord<CitiesLevelUpRewardNotificationsData, CitiesLevelUpRewardNotifications> {
 public:
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(CitiesLevelUpRewardNotificationsData, T::ComponentData, "Torvane.Quarn.Game.Ui.CitiesLevelUpRewardNotificationsData",
               "Torvane.Client");

class CityBuildingIconData : public T::ComponentRecord<CityBuildingIconData, CityBuildingIcon> {
 public:
  using Self = CityBuildingIconData;
  Ref coins, nameLabel, icon, button, btnDevelopLock, btnDevelopLockReason;
  void Connect(CityBuildingIcon& c, const T::TemplateLinks& l) const {
    c.coins = Linked<Platform::UI::Label>(l, coins);
    c.nameLabel = Linked<Platform::UI::Label>(l, nameLabel);
    c.icon = Linked<Platform::UI::Image>(l, icon);
    c.button = Linked<Platform::UI::Button>(l, button);
    c.btnDevelopLock = LinkedObject(l, btnDevelopLock);
    c.btnDevelopLockReason = Linked<Platform::UI::Image>(l, btnDevelopLockReason);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(coins);
    TORVANE_HUD_FIELD(nameLabel);
    TORVANE_HUD_FIELD(icon);
    TORVANE_HUD_FIELD(button);
    TORVANE_HUD_FIELD(btnDevelopLock);
    TORVANE_HUD_FIELD(btnDevelopLockReason);
  }
};
TORVANE_RECORD(CityBuildingIconData, T::ComponentData, "Torvane.Quarn.Game.Ui.CityBuildingIconData", "Torvane.Client");

// The unit card and the champion card share their links.
#define TORVANE_CITY_UNIT_CARD_DATA(Data, View, Id)                                     \
  class Data : public T::ComponentRecord<Data, View> {                                  \
   public:                                                                              \
    using Self = Data;                                                                  \
    Ref coins, food, nameLabel, icon, button, btnDeployLock, btnDeployLockReason;       \
    void Connect(View& c, const T::TemplateLinks& l) const {                            \
      c.coins = Linked<Platform::UI::Label>(l, coins);                                  \
      c.food = Linked<Platform::UI::Label>(l, food);                                    \
      c.nameLabel = Linked<Platform::UI::Label>(l, nameLabel);                          \
      c.icon = Linked<Platform::UI::Image>(l, icon);                                    \
      c.button = Linked<Platform::UI::Button>(l, button);                               \
      c.btnDeployLock = LinkedObject(l, btnDeployLock);                                 \
      c.btnDeployLockReason = Linked<Platform::UI::Image>(l, btnDeployLockReason);      \
    }                                                                                   \
    template <class V>                                                                  \
    static void Reflect(V& v) {                                                         \
      TORVANE_HUD_FIELD(coins);                                                         \
      TORVANE_HUD_FIELD(food);                                                          \
      TORVANE_HUD_FIELD(nameLabel);                                                     \
      TORVANE_HUD_FIELD(icon);                                                          \
      TORVANE_HUD_FIELD(button);                                                        \
      TORVANE_HUD_FIELD(btnDeployLock);                                                 \
      TORVANE_HUD_FIELD(btnDeployLockReason);                                           \
    }                                                                                   \
  };                                                                                    \
  TORVANE_RECORD(Data, T::ComponentData, Id, "Torvane.Client")
TORVANE_CITY_UNIT_CARD_DATA(CityUnitIconData, CityUnitIcon, "Torvane.Quarn.Game.Ui.CityUnitIconData");
TORVANE_CITY_UNIT_CARD_DATA(CitySummonIconData, CitySummonIcon, "Torvane.Quarn.Game.Ui.CitySummonIconData");
#undef TORVANE_CITY_UNIT_CARD_DATA

class CityMenuViewData : public T::ComponentRecord<CityMenuViewData, CityMenuView> {
 public:
  using Self = CityMenuViewData;
  Ref baseTransform, lowLevelMenu, highLevelMenu, cityIndicator, backMenu, btnDeploy, btnDeployLock, btnDeployLockReason, btnDevelop,
      btnDevelopLock, btnDevelopLockReason, btnTax, btnTaxLabel, btnTaxLock, btnSummon, btnSummonLock, btnSummonLockReason, btnResearch,
      btnResearchLock, btnResearchLockReason, btnResearchAllResearchedBadge, cityEnergyHolder;
  std::string prefabBuilding, prefabUnits, prefabSummons;
  float lowLevelMenuDistance = 130, lowLevelMenuDistanceForAbove5 = 165, lowLevelMenuDistanceForAbove9 = 205;
  float highLevelMenuAnimationTime = 0.5f, lowLevelMenuAnimationTime = 0.5f, delayAfterLevelUpTime = 2.8f;
  std::int32_t highLevelMenuEasing = static_cast<std::int32_t>(Platform::Tweening::Ease::OutBack);
  void Connect(CityMenuView& c, const T::TemplateLinks& l) const {
    using Platform::UI::Button;
    using Platform::UI::Image;
    if (auto* o = LinkedObject(l, baseTransform)) c.baseTransform = &o->GetTransform();
    if (auto* o = LinkedObject(l, lowLevelMenu)) c.lowLevelMenu = &o->GetTransform();
    c.highLevelMenu = LinkedObject(l, highLevelMenu);
    c.cityIndicator = LinkedObject(l, cityIndicator);
    c.backMenu = Linked<Button>(l, backMenu);
    c.btnDeploy = Linked<Button>(l, btnDeploy);
    c.btnDeployLock = LinkedObject(l, btnDeployLock);
    c.btnDeployLockReason = Linked<Image>(l, btnDeployLockReason);
    c.btnDevelop = Linked<Button>(l, btnDevelop);
    c.btnDevelopLock = LinkedObject(l, btnDevelopLock);
    c.btnDevelopLockReason = Linked<Image>(l, btnDevelopLockReason);
    c.btnTax = Linked<Button>(l, btnTax);
    c.btnTaxLabel = Linked<Platform::UI::Label>(l, btnTaxLabel);
    c.btnTaxLock = LinkedObject(l, btnTaxLock);
    c.btnSummon = Linked<Button>(l, btnSummon);
    c.btnSummonLock = LinkedObject(l, btnSummonLock);
    c.btnSummonLockReason = Linked<Image>(l, btnSummonLockReason);
    c.btnResearch = Linked<Button>(l, btnResearch);
    c.btnResearchLock = LinkedObject(l, btnResearchLock);
    c.btnResearchLockReason = Linked<Image>(l, btnResearchLockReason);
    c.btnResearchAllResearchedBadge = LinkedObject(l, btnResearchAllResearchedBadge);
    c.cityEnergyHolder = LinkedObject(l, cityEnergyHolder);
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
    TORVANE_HUD_FIELD(baseTransform);
    TORVANE_HUD_FIELD(lowLevelMenu);
    TORVANE_HUD_FIELD(highLevelMenu);
    TORVANE_HUD_FIELD(cityIndicator);
    TORVANE_HUD_FIELD(backMenu);
    TORVANE_HUD_FIELD(btnDeploy);
    TORVANE_HUD_FIELD(btnDeployLock);
    TORVANE_HUD_FIELD(btnDeployLockReason);
    TORVANE_HUD_FIELD(btnDevelop);
    TORVANE_HUD_FIELD(btnDevelopLock);
    TORVANE_HUD_FIELD(btnDevelopLockReason);
    TORVANE_HUD_FIELD(btnTax);
    TORVANE_HUD_FIELD(btnTaxLabel);
    TORVANE_HUD_FIELD(btnTaxLock);
    TORVANE_HUD_FIELD(btnSummon);
    TORVANE_HUD_FIELD(btnSummonLock);
    TORVANE_HUD_FIELD(btnSummonLockReason);
    TORVANE_HUD_FIELD(btnResearch);
    TORVANE_HUD_FIELD(btnResearchLock);
    TORVANE_HUD_FIELD(btnResearchLockReason);
    TORVANE_HUD_FIELD(btnResearchAllResearchedBadge);
    TORVANE_HUD_FIELD(cityEnergyHolder);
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
