#pragma once
// The stored forms of the actions bar's views, its cards and items (each names the objects of
// its template the view links to).
#include <string>
#include <vector>

#include "match_hud/HudData.h"
#include "match_hud/actions/ActionBarTileCardView.h"
#include "match_hud/actions/ActionsBarCityCardView.h"
#include "match_hud/actions/ActionsBarCityItemView.h"
#include "match_hud/actions/ActionsBarTileItemView.h"
#include "match_hud/actions/ActionsBarUnitCardView.h"
#include "match_hud/actions/ActionsBarUnitInfoView.h"
#include "match_hud/actions/ActionsBarUnitItemView.h"
#include "match_hud/actions/ActionsBarView.h"
#include "match_hud/actions/UnitBar.h"
#include "match_hud/actions/UnitWorldMenu.h"
#include "match_hud/actions/WorldMenu.h"
#include "match_hud/actions/UserActionView.h"
#include "match_hud/actions/UserActionsScrollView.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "match_hud/RailsView.h"

namespace Torvane::Quarn::Game::Ui::Data {

namespace AB = Torvane::Quarn::Game::ActionsBar;
using Platform::UI::Button;
using Platform::UI::Image;
using Platform::UI::Label;

#define TORVANE_HUD_FIELD(Name) v.Field(#Name, &Self::Name)

class ActionsBarTileItemViewData : public T::ComponentRecord<ActionsBarTileItemViewData, AB::ActionsBarTileItemView> {
 public:
  using Self = ActionsBarTileItemViewData;
  Ref costLabel, costLabelBackground, nameLabel, icon, iconBackground, cardFrame, button, btnDevelopLockReason, potentialFoodValue,
      potentialCoinsValue, cityLevelUpIcon;
  void Connect(AB::ActionsBarTileItemView& c, const T::TemplateLinks& l) const {
    c.costLabel = Linked<Label>(l, costLabel);
    c.costLabelBackground = Linked<Image>(l, costLabelBackground);
    c.nameLabel = Linked<Label>(l, nameLabel);
    c.icon = Linked<Image>(l, icon);
    c.iconBackground = Linked<Image>(l, iconBackground);
    c.cardFrame = Linked<Image>(l, cardFrame);
    c.button = Linked<Button>(l, button);
    c.btnDevelopLockReason = Linked<Image>(l, btnDevelopLockReason);
    c.potentialFoodValue = Linked<Label>(l, potentialFoodValue);
    c.potentialCoinsValue = Linked<Label>(l, potentialCoinsValue);
    c.cityLevelUpIcon = LinkedObject(l, cityLevelUpIcon);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(costLabel);
    TORVANE_HUD_FIELD(costLabelBackground);
    TORVANE_HUD_FIELD(nameLabel);
    TORVANE_HUD_FIELD(icon);
    TORVANE_HUD_FIELD(iconBackground);
    TORVANE_HUD_FIELD(cardFrame);
    TORVANE_HUD_FIELD(button);
    TORVANE_HUD_FIELD(btnDevelopLockReason);
    TORVANE_HUD_FIELD(potentialFoodValue);
    TORVANE_HUD_FIELD(potentialCoinsValue);
    TORVANE_HUD_FIELD(cityLevelUpIcon);
  }
};
TORVANE_RECORD(ActionsBarTileItemViewData, T::ComponentData, "Torvane.Quarn.Game.ActionsBar.ActionsBarTileItemViewData", "Torvane.Client");

class ActionsBarCityItemViewData : public T::ComponentRecord<ActionsBarCityItemViewData, AB::ActionsBarCityItemView> {
 public:
  using Self = ActionsBarCityItemViewData;
  Ref costLabel, costLabelBackground, nameLabel, icon, iconBackground, unitClassIcon, cardFrame, button, btnDeployLockReason;
  void Connect(AB::ActionsBarCityItemView& c, const T::TemplateLinks& l) const {
    c.costLabel = Linked<Label>(l, costLabel);
    c.costLabelBackground = Linked<Image>(l, costLabelBackground);
    c.nameLabel = Linked<Label>(l, nameLabel);
    c.icon = Linked<Image>(l, icon);
    c.iconBackground = Linked<Image>(l, iconBackground);
    c.unitClassIcon = Linked<Image>(l, unitClassIcon);
    c.cardFrame = Linked<Image>(l, cardFrame);
    c.button = Linked<Button>(l, button);
    c.btnDeployLockReason = Linked<Image>(l, btnDeployLockReason);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(costLabel);
    TORVANE_HUD_FIELD(costLabelBackground);
    TORVANE_HUD_FIELD(nameLabel);
    TORVANE_HUD_FIELD(icon);
    TORVANE_HUD_FIELD(iconBackground);
    TORVANE_HUD_FIELD(unitClassIcon);
    TORVANE_HUD_FIELD(cardFrame);
    TORVANE_HUD_FIELD(button);
    TORVANE_HUD_FIELD(btnDeployLockReason);
  }
};
TORVANE_RECORD(ActionsBarCityItemViewData, T::ComponentData, "Torvane.Quarn.Game.ActionsBar.ActionsBarCityItemViewData", "Torvane.Client");

class ActionsBarUnitItemViewData : public T::ComponentRecord<ActionsBarUnitItemViewData, AB::ActionsBarUnitItemView> {
 public:
  using Self = ActionsBarUnitItemViewData;
  Ref background, icon, label, button;
  void Connect(AB::ActionsBarUnitItemView& c, const T::TemplateLinks& l) const {
    c.background = Linked<Image>(l, background);
    c.icon = Linked<Image>(l, icon);
    c.label = Linked<Label>(l, label);
    c.button = Linked<Button>(l, button);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(background);
    TORVANE_HUD_FIELD(icon);
    TORVANE_HUD_FIELD(label);
    TORVANE_HUD_FIELD(button);
  }
};
TORVANE_RECORD(ActionsBarUnitItemViewData, T::ComponentData, "Torvane.Quarn.Game.ActionsBar.ActionsBarUnitItemViewData", "Torvane.Client");

class ActionBarTileCardViewData : public T::ComponentRecord<ActionBarTileCardViewData, AB::ActionBarTileCardView> {
 public:
  using Self = ActionBarTileCardViewData;
  Ref icon, nameLabel, tileCardButton;
  void Connect(AB::ActionBarTileCardView& c, const T::TemplateLinks& l) const {
    c.icon = Linked<Image>(l, icon);
    c.nameLabel = Linked<Label>(l, nameLabel);
    c.tileCardButton = Linked<Button>(l, tileCardButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(icon);
    TORVANE_HUD_FIELD(nameLabel);
    TORVANE_HUD_FIELD(tileCardButton);
  }
};
TORVANE_RECORD(ActionBarTileCardViewData, T::ComponentData, "Torvane.Quarn.Game.ActionsBar.ActionBarTileCardViewData", "Torvane.Client");

class ActionsBarCityCardViewData : public T::ComponentRecord<ActionsBarCityCardViewData, AB::ActionsBarCityCardView> {
 public:
  using Self = ActionsBarCityCardViewData;
  Ref levelLabel, freeUnitSlotsLabel, coinsLabel, additionalFoodSlotsLabel;
  std::vector<Ref> foodSlots, redCornSlots;
  void Connect(AB::ActionsBarCityCardView& c, const T::TemplateLinks& l) const {
    c.levelLabel = Linked<Label>(l, levelLabel);
    c.freeUnitSlotsLabel = Linked<Label>(l, freeUnitSlotsLabel);
    c.coinsLabel = Linked<Label>(l, coinsLabel);
    c.additionalFoodSlotsLabel = Linked<Label>(l, additionalFoodSlotsLabel);
    c.foodSlots.clear();
    c.redCornSlots.clear();
    for (const auto& r : foodSlots) c.foodSlots.push_back(Linked<Image>(l, r));
    for (const auto& r : redCornSlots) c.redCornSlots.push_back(Linked<Image>(l, r));
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(levelLabel);
    TORVANE_HUD_FIELD(freeUnitSlotsLabel);
    TORVANE_HUD_FIELD(coinsLabel);
    TORVANE_HUD_FIELD(additionalFoodSlotsLabel);
    TORVANE_HUD_FIELD(foodSlots);
    TORVANE_HUD_FIELD(redCornSlots);
  }
};
TORVANE_RECORD(ActionsBarCityCardViewData, T::ComponentData, "Torvane.Quarn.Game.ActionsBar.ActionsBarCityCardViewData", "Torvane.Client");

class ActionsBarUnitCardViewData : public T::ComponentRecord<ActionsBarUnitCardViewData, AB::ActionsBarUnitCardView> {
 public:
  using Self = ActionsBarUnitCardViewData;
  Ref icon, healthLabel, levelLabel, cardButton, meleeLabel, meleeStrikesLabel, rangeLabel, distanceLabel, speedLabel;
  void Connect(AB::ActionsBarUnitCardView& c, const T::TemplateLinks& l) const {
    c.icon = Linked<Image>(l, icon);
    c.healthLabel = Linked<Label>(l, healthLabel);
    c.levelLabel = Linked<Label>(l, levelLabel);
    c.cardButton = Linked<Button>(l, cardButton);
    c.meleeLabel = Linked<Label>(l, meleeLabel);
    c.meleeStrikesLabel = Linked<Label>(l, meleeStrikesLabel);
    c.rangeLabel = Linked<Label>(l, rangeLabel);
    c.distanceLabel = Linked<Label>(l, distanceLabel);
    c.speedLabel = Linked<Label>(l, speedLabel);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(icon);
    TORVANE_HUD_FIELD(healthLabel);
    TORVANE_HUD_FIELD(levelLabel);
    TORVANE_HUD_FIELD(cardButton);
    TORVANE_HUD_FIELD(meleeLabel);
    TORVANE_HUD_FIELD(meleeStrikesLabel);
    TORVANE_HUD_FIELD(rangeLabel);
    TORVANE_HUD_FIELD(distanceLabel);
    TORVANE_HUD_FIELD(speedLabel);
  }
};
TORVANE_RECORD(ActionsBarUnitCardViewData, T::ComponentData, "Torvane.Quarn.Game.ActionsBar.ActionsBarUnitCardViewData", "Torvane.Client");

class ActionsBarViewData : public T::ComponentRecord<ActionsBarViewData, AB::ActionsBarView> {
 public:
  using Self = ActionsBarViewData;
  Ref actionsBar, tileCard, cityCard, unitCard, closeButton, tileCardView, cityCardView, unitCardView, actionsParent, configsRoot,
      animationTarget;
  std::string tileItemView, cityItemView, unitItemView, unitInfoView;
  void Connect(AB::ActionsBarView& c, const T::TemplateLinks& l) const {
    c.actionsBar = LinkedObject(l, actionsBar);
    c.tileCard = LinkedObject(l, tileCard);
    c.cityCard = LinkedObject(l, cityCard);
    c.unitCard = LinkedObject(l, unitCard);
    c.closeButton = Linked<Button>(l, closeButton);
    c.tileCardView = Linked<AB::ActionBarTileCardView>(l, tileCardView);
    c.cityCardView = Linked<AB::ActionsBarCityCardView>(l, cityCardView);
    c.unitCardView = Linked<AB::ActionsBarUnitCardView>(l, unitCardView);
    if (auto* o = LinkedObject(l, actionsParent)) c.actionsParent = &o->GetTransform();
    c.configsRoot = Linked<RailsBar::RailsView>(l, configsRoot);
    if (auto* o = LinkedObject(l, animationTarget)) c.animationTarget = &o->GetTransform();
    auto& store = Common::Quarn::Generic::ItemTemplates();
    if (!tileItemView.empty()) c.tileItemView = store.Load(tileItemView);
    if (!cityItemView.empty()) c.cityItemView = store.Load(cityItemView);
    if (!unitItemView.empty()) c.unitItemView = store.Load(unitItemView);
    if (!unitInfoView.empty()) c.unitInfoView = store.Load(unitInfoView);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(actionsBar);
    TORVANE_HUD_FIELD(tileCard);
    TORVANE_HUD_FIELD(cityCard);
    TORVANE_HUD_FIELD(unitCard);
    TORVANE_HUD_FIELD(closeButton);
    TORVANE_HUD_FIELD(tileCardView);
    TORVANE_HUD_FIELD(cityCardView);
    TORVANE_HUD_FIELD(unitCardView);
    TORVANE_HUD_FIELD(actionsParent);
    TORVANE_HUD_FIELD(configsRoot);
    TORVANE_HUD_FIELD(animationTarget);
    TORVANE_HUD_FIELD(tileItemView);
    TORVANE_HUD_FIELD(cityItemView);
    TORVANE_HUD_FIELD(unitItemView);
    TORVANE_HUD_FIELD(unitInfoView);
  }
};
TORVANE_RECORD(ActionsBarViewData, T::ComponentData, "Torvane.Quarn.Game.ActionsBar.ActionsBarViewData", "Torvane.Client");

class UnitBarViewData : public T::ComponentRecord<UnitBarViewData, UnitBarView> {
 public:
  using Self = UnitBarViewData;
  Ref unitBarObject, icon, cardFrame, unitClassIcon, closeButton, unitInfoButton, healthLabel, meleeLabel, rangeLabel,
      meleeModifier, meleeModifierBack, meleeModifierIcon, meleeModifierNumberLabel, speedModifier, speedModifierBack,
      speedModifierIcon, exploreModifier, exploreModifierBack, exploreModifierIcon;
  std::vector<Ref> distanceIndicator, speedIndicator, exploreIndicator;
  std::vector<Ref> actionBacks, actionIcons, actionLabels, actionButtons, abilityBacks, abilityIcons, abilityLabels;
  void Connect(UnitBarView& c, const T::TemplateLinks& l) const {
    c.unitBarObject = LinkedObject(l, unitBarObject);
    c.icon = Linked<Image>(l, icon);
    c.cardFrame = Linked<Image>(l, cardFrame);
    c.unitClassIcon = Linked<Image>(l, unitClassIcon);
    c.closeButton = Linked<Button>(l, closeButton);
    c.unitInfoButton = Linked<Button>(l, unitInfoButton);
    c.healthLabel = Linked<Label>(l, healthLabel);
    c.meleeLabel = Linked<Label>(l, meleeLabel);
    c.rangeLabel = Linked<Label>(l, rangeLabel);
    c.meleeModifier = {LinkedObject(l, meleeModifier), Linked<Image>(l, meleeModifierBack), Linked<Image>(l, meleeModifierIcon)};
    c.meleeModifierNumberLabel = Linked<Label>(l, meleeModifierNumberLabel);
    c.speedModifier = {LinkedObject(l, speedModifier), Linked<Image>(l, speedModifierBack), Linked<Image>(l, speedModifierIcon)};
    c.exploreModifier = {LinkedObject(l, exploreModifier), Linked<Image>(l, exploreModifierBack), Linked<Image>(l, exploreModifierIcon)};
    const auto images = [&](const std::vector<Ref>& refs, std::vector<Image*>& out) {
      out.clear();
      for (const auto& r : refs) out.push_back(Linked<Image>(l, r));
    };
    images(distanceIndicator, c.distanceIndicator);
    images(speedIndicator, c.speedIndicator);
    images(exploreIndicator, c.exploreIndicator);
    for (std::size_t i = 0; i < 3; ++i) {
      const auto at = [i](const std::vector<Ref>& v) { return i < v.size() ? v[i] : Ref{}; };
      c.actions[i] = {Linked<Image>(l, at(actionBacks)), Linked<Image>(l, at(actionIcons)), Linked<Label>(l, at(actionLabels)),
                      Linked<Button>(l, at(actionButtons))};
      c.abilities[i] = {Linked<Image>(l, at(abilityBacks)), Linked<Image>(l, at(abilityIcons)), Linked<Label>(l, at(abilityLabels)), nullptr};
    }
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(unitBarObject);
    TORVANE_HUD_FIELD(icon);
    TORVANE_HUD_FIELD(cardFrame);
    TORVANE_HUD_FIELD(unitClassIcon);
    TORVANE_HUD_FIELD(closeButton);
    TORVANE_HUD_FIELD(unitInfoButton);
    TORVANE_HUD_FIELD(healthLabel);
    TORVANE_HUD_FIELD(meleeLabel);
    TORVANE_HUD_FIELD(rangeLabel);
    TORVANE_HUD_FIELD(meleeModifier);
    TORVANE_HUD_FIELD(meleeModifierBack);
    TORVANE_HUD_FIELD(meleeModifierIcon);
    TORVANE_HUD_FIELD(meleeModifierNumberLabel);
    TORVANE_HUD_FIELD(speedModifier);
    TORVANE_HUD_FIELD(speedModifierBack);
    TORVANE_HUD_FIELD(speedModifierIcon);
    TORVANE_HUD_FIELD(exploreModifier);
    TORVANE_HUD_FIELD(exploreModifierBack);
    TORVANE_HUD_FIELD(exploreModifierIcon);
    TORVANE_HUD_FIELD(distanceIndicator);
    TORVANE_HUD_FIELD(speedIndicator);
    TORVANE_HUD_FIELD(exploreIndicator);
    TORVANE_HUD_FIELD(actionBacks);
    TORVANE_HUD_FIELD(actionIcons);
    TORVANE_HUD_FIELD(actionLabels);
    TORVANE_HUD_FIELD(actionButtons);
    TORVANE_HUD_FIELD(abilityBacks);
    TORVANE_HUD_FIELD(abilityIcons);
    TORVANE_HUD_FIELD(abilityLabels);
  }
};
TORVANE_RECORD(UnitBarViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.UnitBarViewData", "Torvane.Client");

class UnitWorldMenuData : public T::ComponentRecord<UnitWorldMenuData, UnitWorldMenu> {
 public:
  using Self = UnitWorldMenuData;
  Ref captureCity, exploreRuins, destroyBuildingButton, destroyCityButton, restButton, raycastShield;
  void Connect(UnitWorldMenu& c, const T::TemplateLinks& l) const {
    c.captureCity = Linked<Button>(l, captureCity);
    c.exploreRuins = Linked<Button>(l, exploreRuins);
    c.destroyBuildingButton = Linked<Button>(l, destroyBuildingButton);
    c.destroyCityButton = Linked<Button>(l, destroyCityButton);
    c.restButton = Linked<Button>(l, restButton);
    c.raycastShield = LinkedObject(l, raycastShield);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(captureCity);
    TORVANE_HUD_FIELD(exploreRuins);
    TORVANE_HUD_FIELD(destroyBuildingButton);
    TORVANE_HUD_FIELD(destroyCityButton);
    TORVANE_HUD_FIELD(restButton);
    TORVANE_HUD_FIELD(raycastShield);
  }
};
TORVANE_RECORD(UnitWorldMenuData, T::ComponentData, "Torvane.Quarn.Game.Ui.UnitWorldMenuData", "Torvane.Client");

class WorldMenuData : public T::ComponentRecord<WorldMenuData, WorldMenu> {
 public:
  using Self = WorldMenuData;
  Ref collectResButton, collectResValue, collectResIcon;
  void Connect(WorldMenu& c, const T::TemplateLinks& l) const {
    c.collectResButton = Linked<Button>(l, collectResButton);
    c.collectResValue = Linked<Platform::UI::Label>(l, collectResValue);
    c.collectResIcon = Linked<Platform::UI::Image>(l, collectResIcon);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(collectResButton);
    TORVANE_HUD_FIELD(collectResValue);
    TORVANE_HUD_FIELD(collectResIcon);
  }
};
TORVANE_RECORD(WorldMenuData, T::ComponentData, "Torvane.Quarn.Game.Ui.WorldMenuData", "Torvane.Client");

class ActionsBarUnitInfoViewData : public T::ComponentRecord<ActionsBarUnitInfoViewData, AB::ActionsBarUnitInfoView> {
 public:
  using Self = ActionsBarUnitInfoViewData;
  Ref background, icon, label, levelLabel, button;
  void Connect(AB::ActionsBarUnitInfoView& c, const T::TemplateLinks& l) const {
    c.background = Linked<Image>(l, background);
    c.icon = Linked<Image>(l, icon);
    c.label = Linked<Label>(l, label);
    c.levelLabel = Linked<Label>(l, levelLabel);
    c.button = Linked<Button>(l, button);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(background);
    TORVANE_HUD_FIELD(icon);
    TORVANE_HUD_FIELD(label);
    TORVANE_HUD_FIELD(levelLabel);
    TORVANE_HUD_FIELD(button);
  }
};
TORVANE_RECORD(ActionsBarUnitInfoViewData, T::ComponentData, "Torvane.Quarn.Game.ActionsBar.ActionsBarUnitInfoViewData", "Torvane.Client");

class UserActionViewData : public T::ComponentRecord<UserActionViewData, UserActionView> {
 public:
  using Self = UserActionViewData;
  Ref tint, background, actionIcon, actionName, selectionFrame, coinsPriceContainer, unitCoinPriceContainer, tokensAndCoinsPriceContainer,
      researchIconContainer, priceCoin, coinsPriceValue, unitInCoinsPriceValue, unitInCityLimitPriceValue, coinsAndTokensCoinsPriceValue,
      coinsAndTokensTokensPriceValue, coinsAndTokensCoinIcon, coinsAndTokensTokenIcon, bombIcon, button;
  void Connect(UserActionView& c, const T::TemplateLinks& l) const {
    c.tint = LinkedObject(l, tint);
    c.background = Linked<Image>(l, background);
    c.actionIcon = Linked<Image>(l, actionIcon);
    c.actionName = Linked<Label>(l, actionName);
    c.selectionFrame = LinkedObject(l, selectionFrame);
    c.coinsPriceContainer = LinkedObject(l, coinsPriceContainer);
    c.unitCoinPriceContainer = LinkedObject(l, unitCoinPriceContainer);
    c.tokensAndCoinsPriceContainer = LinkedObject(l, tokensAndCoinsPriceContainer);
    c.researchIconContainer = LinkedObject(l, researchIconContainer);
    c.priceCoin = LinkedObject(l, priceCoin);
    c.coinsPriceValue = Linked<Label>(l, coinsPriceValue);
    c.unitInCoinsPriceValue = Linked<Label>(l, unitInCoinsPriceValue);
    c.unitInCityLimitPriceValue = Linked<Label>(l, unitInCityLimitPriceValue);
    c.coinsAndTokensCoinsPriceValue = Linked<Label>(l, coinsAndTokensCoinsPriceValue);
    c.coinsAndTokensTokensPriceValue = Linked<Label>(l, coinsAndTokensTokensPriceValue);
    c.coinsAndTokensCoinIcon = LinkedObject(l, coinsAndTokensCoinIcon);
    c.coinsAndTokensTokenIcon = LinkedObject(l, coinsAndTokensTokenIcon);
    c.bombIcon = LinkedObject(l, bombIcon);
    c.button = Linked<Button>(l, button);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(tint);
    TORVANE_HUD_FIELD(background);
    TORVANE_HUD_FIELD(actionIcon);
    TORVANE_HUD_FIELD(actionName);
    TORVANE_HUD_FIELD(selectionFrame);
    TORVANE_HUD_FIELD(coinsPriceContainer);
    TORVANE_HUD_FIELD(unitCoinPriceContainer);
    TORVANE_HUD_FIELD(tokensAndCoinsPriceContainer);
    TORVANE_HUD_FIELD(researchIconContainer);
    TORVANE_HUD_FIELD(priceCoin);
    TORVANE_HUD_FIELD(coinsPriceValue);
    TORVANE_HUD_FIELD(unitInCoinsPriceValue);
    TORVANE_HUD_FIELD(unitInCityLimitPriceValue);
    TORVANE_HUD_FIELD(coinsAndTokensCoinsPriceValue);
    TORVANE_HUD_FIELD(coinsAndTokensTokensPriceValue);
    TORVANE_HUD_FIELD(coinsAndTokensCoinIcon);
    TORVANE_HUD_FIELD(coinsAndTokensTokenIcon);
    TORVANE_HUD_FIELD(bombIcon);
    TORVANE_HUD_FIELD(button);
  }
};
TORVANE_RECORD(UserActionViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.UserActionViewData", "Torvane.Client");

class UserActionsScrollViewData : public T::ComponentRecord<UserActionsScrollViewData, UserActionsScrollView> {
 public:
  using Self = UserActionsScrollViewData;
  Ref holder;
  std::string viewPrefab;
  void Connect(UserActionsScrollView& c, const T::TemplateLinks& l) const {
    if (auto* o = LinkedObject(l, holder)) c.Holder = &o->GetTransform();
    if (!viewPrefab.empty()) c.ViewPrefab = Common::Quarn::Generic::ItemTemplates().Load(viewPrefab);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(holder);
    TORVANE_HUD_FIELD(viewPrefab);
  }
};
TORVANE_RECORD(UserActionsScrollViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.UserActionsScrollViewData", "Torvane.Client");

#undef TORVANE_HUD_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
