#pragma once
// The stored forms of the match popups: each names the objects of its template that the view
// links to (by path; the view's component is looked up on that object when it is connected).
#include <string>

#include "match_popups/CityLevelUpPopupView.h"
#include "match_popups/EntityInfoPopups.h"
#include "match_popups/HelpAndTribePopups.h"
#include "match_popups/PillagePopups.h"
#include "match_popups/RewardRows.h"
#include "match_popups/TechInfoPopups.h"
#include "match_popups/MatchEventPopups.h"
#include "match_popups/MenuPopups.h"
#include "match_popups/MessagePopups.h"
#include "match_popups/TileActionPopups.h"
#include "match_hud/units/UnitInfoData.h"
#include "match_popups/UnitDeployPopupView.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_templates/ComponentData.h"
#include "platform_templates/TemplateReference.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::Popups::Data {

namespace T = Torvane::Platform::Templates;
using Ref = T::TemplateReference;
namespace UI = Torvane::Platform::UI;

template <class C>
C* Linked(const T::TemplateLinks& links, const Ref& r) {
  auto* o = links.Object(r);
  return o != nullptr ? o->GetComponent<C>() : nullptr;
}
inline Platform::Transform* LinkedTransform(const T::TemplateLinks& links, const Ref& r) {
  auto* o = links.Object(r);
  return o != nullptr ? &o->GetTransform() : nullptr;
}
// The images of the children of the object a reference names, in child order.
inline std::vector<UI::Image*> ChildImages(const T::TemplateLinks& links, const Ref& r) {
  std::vector<UI::Image*> out;
  if (auto* t = LinkedTransform(links, r)) {
    for (int i = 0; i < t->ChildCount(); ++i) {
      if (auto* image = t->GetChild(i).Object().GetComponent<UI::Image>()) out.push_back(image);
    }
  }
  return out;
}

#define TORVANE_POPUP_FIELD(Name) v.Field(#Name, &Self::Name)

// The links of the unit picture (UnitCard) that several cards share: declared, connected and
// reflected in one order.
#define TORVANE_UNIT_CARD_REFS                                                                                   \
  Ref unitNameLabel, levelLabel, healthLabel, meleeLabel, rangeLabel, icon, cardFrame, unitClassIcon, distanceIndicator, \
      speedIndicator, exploreIndicator, abilitiesContainer, withoutAbilitiesDescriptionLabel, withAbilitiesDescriptionLabel, \
      unitAbilityInfoView
#define TORVANE_UNIT_CARD_FIELDS                 \
  TORVANE_POPUP_FIELD(unitNameLabel);            \
  TORVANE_POPUP_FIELD(levelLabel);               \
  TORVANE_POPUP_FIELD(healthLabel);              \
  TORVANE_POPUP_FIELD(meleeLabel);               \
  TORVANE_POPUP_FIELD(rangeLabel);               \
  TORVANE_POPUP_FIELD(icon);                     \
  TORVANE_POPUP_FIELD(cardFrame);                \
  TORVANE_POPUP_FIELD(unitClassIcon);            \
  TORVANE_POPUP_FIELD(distanceIndicator);        \
  TORVANE_POPUP_FIELD(speedIndicator);           \
  TORVANE_POPUP_FIELD(exploreIndicator);         \
  TORVANE_POPUP_FIELD(abilitiesContainer);       \
  TORVANE_POPUP_FIELD(withoutAbilitiesDescriptionLabel); \
  TORVANE_POPUP_FIELD(withAbilitiesDescriptionLabel);    \
  TORVANE_POPUP_FIELD(unitAbilityInfoView)

template <class D>
void ConnectUnitCard(UnitCard& c, const D& d, const T::TemplateLinks& l) {
  c.unitNameLabel = Linked<UI::Label>(l, d.unitNameLabel);
  c.levelLabel = Linked<UI::Label>(l, d.levelLabel);
  c.healthLabel = Linked<UI::Label>(l, d.healthLabel);
  c.meleeLabel = Linked<UI::Label>(l, d.meleeLabel);
  c.rangeLabel = Linked<UI::Label>(l, d.rangeLabel);
  c.icon = Linked<UI::Image>(l, d.icon);
  c.cardFrame = Linked<UI::Image>(l, d.cardFrame);
  c.unitClassIcon = Linked<UI::Image>(l, d.unitClassIcon);
  const auto distance = ChildImages(l, d.distanceIndicator);
  for (std::size_t i = 0; i < c.distanceIndicator.size() && i < distance.size(); ++i) c.distanceIndicator[i] = distance[i];
  c.speedIndicator = ChildImages(l, d.speedIndicator);
  c.exploreIndicator = ChildImages(l, d.exploreIndicator);
  c.abilitiesContainer = LinkedTransform(l, d.abilitiesContainer);
  c.withoutAbilitiesDescriptionLabel = Linked<UI::Label>(l, d.withoutAbilitiesDescriptionLabel);
  c.withAbilitiesDescriptionLabel = Linked<UI::Label>(l, d.withAbilitiesDescriptionLabel);
  c.unitAbilityInfoView = Linked<UI::Label>(l, d.unitAbilityInfoView);
}

class UnitDeployPopupViewData : public T::ComponentRecord<UnitDeployPopupViewData, UnitDeployPopupView> {
 public:
  using Self = UnitDeployPopupViewData;
  Ref backButton, actionButton, closeButton, actionButtonText, costLabel;
  TORVANE_UNIT_CARD_REFS;
  void Connect(UnitDeployPopupView& c, const T::TemplateLinks& l) const {
    c.backButton = Linked<UI::Button>(l, backButton);
    c.actionButton = Linked<UI::Button>(l, actionButton);
    c.actionButtonImage = Linked<UI::Image>(l, actionButton);
    c.closeButton = Linked<UI::Button>(l, closeButton);
    c.actionButtonText = Linked<UI::Label>(l, actionButtonText);
    c.costLabel = Linked<UI::Label>(l, costLabel);
    ConnectUnitCard(c, *this, l);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(backButton);
    TORVANE_POPUP_FIELD(actionButton);
    TORVANE_POPUP_FIELD(closeButton);
    TORVANE_POPUP_FIELD(actionButtonText);
    TORVANE_POPUP_FIELD(costLabel);
    TORVANE_UNIT_CARD_FIELDS;
  }
};
TORVANE_RECORD(UnitDeployPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.UnitDeployPopupViewData", "Torvane.Client");

// The links of a tile action card (the same for the four kinds).
template <class Self, class View>
class TileActionCardData : public T::ComponentRecord<Self, View> {
 public:
  Ref titleValue, iconImage, descriptionLabel, priceValueText, actionButton, actionButtonText, closeButton;
  void Connect(View& c, const T::TemplateLinks& l) const {
    c.titleValue = Linked<UI::Label>(l, titleValue);
    c.iconImage = Linked<UI::Image>(l, iconImage);
    c.descriptionLabel = Linked<UI::Label>(l, descriptionLabel);
    c.priceValueText = Linked<UI::Label>(l, priceValueText);
    c.actionButton = Linked<UI::Button>(l, actionButton);
    c.actionButtonImage = Linked<UI::Image>(l, actionButton);
    c.actionButtonText = Linked<UI::Label>(l, actionButtonText);
    c.closeButton = Linked<UI::Button>(l, closeButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(titleValue);
    TORVANE_POPUP_FIELD(iconImage);
    TORVANE_POPUP_FIELD(descriptionLabel);
    TORVANE_POPUP_FIELD(priceValueText);
    TORVANE_POPUP_FIELD(actionButton);
    TORVANE_POPUP_FIELD(actionButtonText);
    TORVANE_POPUP_FIELD(closeButton);
  }
};

#define TORVANE_TILE_CARD_DATA(View)                                                       \
  class View##Data : public TileActionCardData<View##Data, View> {                         \
   public:                                                                                 \
    using Self = TileActionCardData<View##Data, View>;                                     \
  };                                                                                       \
  TORVANE_RECORD(View##Data, T::ComponentData, "Torvane.Quarn.View.Popups." #View "Data", "Torvane.Client");

TORVANE_TILE_CARD_DATA(BuildingDeployPopupView)
TORVANE_TILE_CARD_DATA(HarvestPopupView)
TORVANE_TILE_CARD_DATA(TerraformingPopupView)
TORVANE_TILE_CARD_DATA(LayRoadPopupView)

class DisassemblePopupViewData : public T::ComponentRecord<DisassemblePopupViewData, DisassemblePopupView> {
 public:
  using Self = DisassemblePopupViewData;
  Ref titleValue, iconImage, disassembleDescription, disassembleButton, disassembleButtonText, closeButton;
  void Connect(DisassemblePopupView& c, const T::TemplateLinks& l) const {
    c.titleValue = Linked<UI::Label>(l, titleValue);
    c.iconImage = Linked<UI::Image>(l, iconImage);
    c.disassembleDescription = Linked<UI::Label>(l, disassembleDescription);
    c.disassembleButton = Linked<UI::Button>(l, disassembleButton);
    c.disassembleButtonText = Linked<UI::Label>(l, disassembleButtonText);
    c.closeButton = Linked<UI::Button>(l, closeButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(titleValue);
    TORVANE_POPUP_FIELD(iconImage);
    TORVANE_POPUP_FIELD(disassembleDescription);
    TORVANE_POPUP_FIELD(disassembleButton);
    TORVANE_POPUP_FIELD(disassembleButtonText);
    TORVANE_POPUP_FIELD(closeButton);
  }
};
TORVANE_RECORD(DisassemblePopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.DisassemblePopupViewData", "Torvane.Client");

class CityLevelUpPopupViewData : public T::ComponentRecord<CityLevelUpPopupViewData, CityLevelUpPopupView> {
 public:
  using Self = CityLevelUpPopupViewData;
  Ref currentCityLevel, additions, description, left, right;
  float buttonScaleInterval = 0.6f;
  void Apply(CityLevelUpPopupView& c) const { c.buttonScaleInterval = buttonScaleInterval; }
  // A side's parts are its button's children by name: Name, Count, Image (with Glyph), Description.
  static CityLevelUpPopupView::Choice Side(const T::TemplateLinks& l, const Ref& r) {
    CityLevelUpPopupView::Choice c;
    auto* t = LinkedTransform(l, r);
    if (t == nullptr) return c;
    auto find = [t](const char* path) -> Platform::SceneObject* {
      auto* f = t->Find(path);
      return f != nullptr ? &f->Object() : nullptr;
    };
    c.button = t->Object().GetComponent<UI::Button>();
    if (auto* o = find("Name")) c.bonusName = o->GetComponent<UI::Label>();
    if (auto* o = find("Count")) c.count = o->GetComponent<UI::Label>();
    if (auto* o = find("Image")) c.image = o->GetComponent<UI::Image>();
    if (auto* o = find("Image/Glyph")) c.imageGlyph = o->GetComponent<UI::Label>();
    if (auto* o = find("Description")) c.bonusDescription = o->GetComponent<UI::Label>();
    return c;
  }
  void Connect(CityLevelUpPopupView& c, const T::TemplateLinks& l) const {
    c.currentCityLevel = Linked<UI::Label>(l, currentCityLevel);
    c.additions = Linked<UI::Label>(l, additions);
    c.description = Linked<UI::Label>(l, description);
    c.left = Side(l, left);
    c.right = Side(l, right);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(currentCityLevel);
    TORVANE_POPUP_FIELD(additions);
    TORVANE_POPUP_FIELD(description);
    TORVANE_POPUP_FIELD(left);
    TORVANE_POPUP_FIELD(right);
    TORVANE_POPUP_FIELD(buttonScaleInterval);
  }
};
TORVANE_RECORD(CityLevelUpPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.CityLevelUpPopupViewData", "Torvane.Client");

class ContinueSavedGameDialogPopupData
    : public T::ComponentRecord<ContinueSavedGameDialogPopupData, ContinueSavedGameDialogPopup> {
 public:
  using Self = ContinueSavedGameDialogPopupData;
  Ref closeButton, newGameButton, continueGameButton, descriptionLabel;
  void Connect(ContinueSavedGameDialogPopup& c, const T::TemplateLinks& l) const {
    c.closeButton = Linked<UI::Button>(l, closeButton);
    c.newGameButton = Linked<UI::Button>(l, newGameButton);
    c.continueGameButton = Linked<UI::Button>(l, continueGameButton);
    c.descriptionLabel = Linked<UI::Label>(l, descriptionLabel);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(closeButton);
    TORVANE_POPUP_FIELD(newGameButton);
    TORVANE_POPUP_FIELD(continueGameButton);
    TORVANE_POPUP_FIELD(descriptionLabel);
  }
};
TORVANE_RECORD(ContinueSavedGameDialogPopupData, T::ComponentData, "Torvane.Quarn.View.Popups.ContinueSavedGameDialogPopupData",
               "Torvane.Client");

class ErrorPopupViewData : public T::ComponentRecord<ErrorPopupViewData, ErrorPopupView> {
 public:
  using Self = ErrorPopupViewData;
  Ref errorSourceIcon, errorSourceGlyph, Title, battleInfo, Description, closeButton;
  void Connect(ErrorPopupView& c, const T::TemplateLinks& l) const {
    c.errorSourceIcon = Linked<UI::Image>(l, errorSourceIcon);
    c.errorSourceGlyph = Linked<UI::Label>(l, errorSourceGlyph);
    c.Title = Linked<UI::Label>(l, Title);
    c.battleInfo = Linked<UI::Label>(l, battleInfo);
    c.Description = Linked<UI::Label>(l, Description);
    c.closeButton = Linked<UI::Button>(l, closeButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(errorSourceIcon);
    TORVANE_POPUP_FIELD(errorSourceGlyph);
    TORVANE_POPUP_FIELD(Title);
    TORVANE_POPUP_FIELD(battleInfo);
    TORVANE_POPUP_FIELD(Description);
    TORVANE_POPUP_FIELD(closeButton);
  }
};
TORVANE_RECORD(ErrorPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.ErrorPopupViewData", "Torvane.Client");

class WaitingPopupViewData : public T::ComponentRecord<WaitingPopupViewData, WaitingPopupView> {
 public:
  using Self = WaitingPopupViewData;
  Ref loadingIcon;
  float rotationAnimationTime = 0.5f;
  void Apply(WaitingPopupView& c) const { c.rotationAnimationTime = rotationAnimationTime; }
  void Connect(WaitingPopupView& c, const T::TemplateLinks& l) const { c.loadingIcon = Linked<UI::Image>(l, loadingIcon); }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(loadingIcon);
    TORVANE_POPUP_FIELD(rotationAnimationTime);
  }
};
TORVANE_RECORD(WaitingPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.WaitingPopupViewData", "Torvane.Client");

class MenuPopupViewData : public T::ComponentRecord<MenuPopupViewData, MenuPopupView> {
 public:
  using Self = MenuPopupViewData;
  Ref settingsButton, quitGameButton, backButton;
  void Connect(MenuPopupView& c, const T::TemplateLinks& l) const {
    c.settingsButton = Linked<UI::Button>(l, settingsButton);
    c.quitGameButton = Linked<UI::Button>(l, quitGameButton);
    c.backButton = Linked<UI::Button>(l, backButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(settingsButton);
    TORVANE_POPUP_FIELD(quitGameButton);
    TORVANE_POPUP_FIELD(backButton);
  }
};
TORVANE_RECORD(MenuPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.MenuPopupViewData", "Torvane.Client");

class FirstUnitSelectionPopupData : public T::ComponentRecord<FirstUnitSelectionPopupData, FirstUnitSelectionPopup> {
 public:
  using Self = FirstUnitSelectionPopupData;
  Ref freeButton, watchButton, claimButton, freeButtonText, transformSelection, transformClaim, freeUnitImage, adsUnitImage,
      claimedImage;
  std::int32_t countDownTimer = 3;
  void Apply(FirstUnitSelectionPopup& c) const { c.countDownTimer = countDownTimer; }
  void Connect(FirstUnitSelectionPopup& c, const T::TemplateLinks& l) const {
    c.freeButton = Linked<UI::Button>(l, freeButton);
    c.watchButton = Linked<UI::Button>(l, watchButton);
    c.claimButton = Linked<UI::Button>(l, claimButton);
    c.freeButtonText = Linked<UI::Label>(l, freeButtonText);
    c.transformSelection = LinkedTransform(l, transformSelection);
    c.transformClaim = LinkedTransform(l, transformClaim);
    c.freeUnitImage = Linked<UI::Image>(l, freeUnitImage);
    c.adsUnitImage = Linked<UI::Image>(l, adsUnitImage);
    c.claimedImage = Linked<UI::Image>(l, claimedImage);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(freeButton);
    TORVANE_POPUP_FIELD(watchButton);
    TORVANE_POPUP_FIELD(claimButton);
    TORVANE_POPUP_FIELD(freeButtonText);
    TORVANE_POPUP_FIELD(transformSelection);
    TORVANE_POPUP_FIELD(transformClaim);
    TORVANE_POPUP_FIELD(freeUnitImage);
    TORVANE_POPUP_FIELD(adsUnitImage);
    TORVANE_POPUP_FIELD(claimedImage);
    TORVANE_POPUP_FIELD(countDownTimer);
  }
};
TORVANE_RECORD(FirstUnitSelectionPopupData, T::ComponentData, "Torvane.Quarn.View.Popups.FirstUnitSelectionPopupData",
               "Torvane.Client");

// The links of a reward card (ruins, meeting).
template <class Self, class View>
class RewardCardData : public T::ComponentRecord<Self, View> {
 public:
  Ref titleValue, titleIcon, icon, description, closeButton;
  void Connect(View& c, const T::TemplateLinks& l) const {
    c.titleValue = Linked<UI::Label>(l, titleValue);
    c.titleIcon = Linked<UI::Image>(l, titleIcon);
    c.icon = Linked<UI::Image>(l, icon);
    c.description = Linked<UI::Label>(l, description);
    c.closeButton = Linked<UI::Button>(l, closeButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(titleValue);
    TORVANE_POPUP_FIELD(titleIcon);
    TORVANE_POPUP_FIELD(icon);
    TORVANE_POPUP_FIELD(description);
    TORVANE_POPUP_FIELD(closeButton);
  }
};
#define TORVANE_REWARD_CARD_DATA(View)                                                     \
  class View##Data : public RewardCardData<View##Data, View> {                             \
   public:                                                                                 \
    using Self = RewardCardData<View##Data, View>;                                         \
  };                                                                                       \
  TORVANE_RECORD(View##Data, T::ComponentData, "Torvane.Quarn.View.Popups." #View "Data", "Torvane.Client");

TORVANE_REWARD_CARD_DATA(ExploreRuinsRewardPopupView)
TORVANE_REWARD_CARD_DATA(MeetEnemyBonusPopupView)

class PlayerEliminatedPopupViewData : public T::ComponentRecord<PlayerEliminatedPopupViewData, PlayerEliminatedPopupView> {
 public:
  using Self = PlayerEliminatedPopupViewData;
  Ref playerName, fame, eliminatingReason, tribeIcon, championIcon, colorIcon, closeButton;
  void Connect(PlayerEliminatedPopupView& c, const T::TemplateLinks& l) const {
    c.playerName = Linked<UI::Label>(l, playerName);
    c.fame = Linked<UI::Label>(l, fame);
    c.eliminatingReason = Linked<UI::Label>(l, eliminatingReason);
    c.tribeIcon = Linked<UI::Image>(l, tribeIcon);
    c.championIcon = Linked<UI::Image>(l, championIcon);
    c.colorIcon = Linked<UI::Image>(l, colorIcon);
    c.closeButton = Linked<UI::Button>(l, closeButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(playerName);
    TORVANE_POPUP_FIELD(fame);
    TORVANE_POPUP_FIELD(eliminatingReason);
    TORVANE_POPUP_FIELD(tribeIcon);
    TORVANE_POPUP_FIELD(championIcon);
    TORVANE_POPUP_FIELD(colorIcon);
    TORVANE_POPUP_FIELD(closeButton);
  }
};
TORVANE_RECORD(PlayerEliminatedPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.PlayerEliminatedPopupViewData",
               "Torvane.Client");

class InspirationPopupViewData : public T::ComponentRecord<InspirationPopupViewData, InspirationPopupView> {
 public:
  using Self = InspirationPopupViewData;
  Ref description, purchaseButton, purchaseButtonText, closeButton, singleCloseButton, coinIcon, isInspirationAvaliableIcon,
      purchaseButtonObscureImage;
  void Connect(InspirationPopupView& c, const T::TemplateLinks& l) const {
    c.description = Linked<UI::Label>(l, description);
    c.purchaseButton = Linked<UI::Button>(l, purchaseButton);
    c.purchaseButtonText = Linked<UI::Label>(l, purchaseButtonText);
    c.closeButton = Linked<UI::Button>(l, closeButton);
    c.singleCloseButton = Linked<UI::Button>(l, singleCloseButton);
    c.coinIcon = Linked<UI::Image>(l, coinIcon);
    c.isInspirationAvaliableIcon = Linked<UI::Image>(l, isInspirationAvaliableIcon);
    c.purchaseButtonObscureImage = Linked<UI::Image>(l, purchaseButtonObscureImage);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(description);
    TORVANE_POPUP_FIELD(purchaseButton);
    TORVANE_POPUP_FIELD(purchaseButtonText);
    TORVANE_POPUP_FIELD(closeButton);
    TORVANE_POPUP_FIELD(singleCloseButton);
    TORVANE_POPUP_FIELD(coinIcon);
    TORVANE_POPUP_FIELD(isInspirationAvaliableIcon);
    TORVANE_POPUP_FIELD(purchaseButtonObscureImage);
  }
};
TORVANE_RECORD(InspirationPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.InspirationPopupViewData", "Torvane.Client");

// ---- information cards ----

class UnitInfoPopupData : public T::ComponentRecord<UnitInfoPopupData, UnitInfoPopup> {
 public:
  using Self = UnitInfoPopupData;
  Ref backButton, closeButton;
  TORVANE_UNIT_CARD_REFS;
  void Connect(UnitInfoPopup& c, const T::TemplateLinks& l) const {
    c.backButton = Linked<UI::Button>(l, backButton);
    c.closeButton = Linked<UI::Button>(l, closeButton);
    ConnectUnitCard(c, *this, l);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(backButton);
    TORVANE_POPUP_FIELD(closeButton);
    TORVANE_UNIT_CARD_FIELDS;
  }
};
TORVANE_RECORD(UnitInfoPopupData, T::ComponentData, "Torvane.Quarn.View.Popups.UnitInfoPopupData", "Torvane.Client");

// The title, icon, description and button of the city and building cards.
template <class D, class View>
class BaseInfoCardData : public T::ComponentRecord<D, View> {
 public:
  Ref titleValue, icon, description, bottomButton;
  void Connect(View& c, const T::TemplateLinks& l) const {
    c.titleValue = Linked<UI::Label>(l, titleValue);
    c.icon = Linked<UI::Image>(l, icon);
    c.description = Linked<UI::Label>(l, description);
    c.bottomButton = Linked<UI::Button>(l, bottomButton);
  }
  template <class V>
  static void Reflect(V& v) {
    v.Field("titleValue", &BaseInfoCardData::titleValue);
    v.Field("icon", &BaseInfoCardData::icon);
    v.Field("description", &BaseInfoCardData::description);
    v.Field("bottomButton", &BaseInfoCardData::bottomButton);
  }
};
class CityInfoPopupData : public BaseInfoCardData<CityInfoPopupData, CityInfoPopup> {};
TORVANE_RECORD(CityInfoPopupData, T::ComponentData, "Torvane.Quarn.View.Popups.CityInfoPopupData", "Torvane.Client");
class BuildingInfoPopupViewData : public BaseInfoCardData<BuildingInfoPopupViewData, BuildingInfoPopupView> {};
TORVANE_RECORD(BuildingInfoPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.BuildingInfoPopupViewData", "Torvane.Client");

class TileInfoPotentialActionsItemViewData
    : public T::ComponentRecord<TileInfoPotentialActionsItemViewData, TileInfoPotentialActionsItemView> {
 public:
  using Self = TileInfoPotentialActionsItemViewData;
  Ref actionIcon, coinIcon, foodIcon, unitIcon, actionName;
  void Connect(TileInfoPotentialActionsItemView& c, const T::TemplateLinks& l) const {
    c.actionIcon = Linked<UI::Image>(l, actionIcon);
    c.coinIcon = Linked<UI::Image>(l, coinIcon);
    c.foodIcon = Linked<UI::Image>(l, foodIcon);
    c.unitIcon = Linked<UI::Image>(l, unitIcon);
    c.actionName = Linked<UI::Label>(l, actionName);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(actionIcon);
    TORVANE_POPUP_FIELD(coinIcon);
    TORVANE_POPUP_FIELD(foodIcon);
    TORVANE_POPUP_FIELD(unitIcon);
    TORVANE_POPUP_FIELD(actionName);
  }
};
TORVANE_RECORD(TileInfoPotentialActionsItemViewData, T::ComponentData,
               "Torvane.Quarn.View.Popups.TileInfoPotentialActionsItemViewData", "Torvane.Client");
class TileInfoPotentialActionsScrollViewData
    : public Common::Quarn::Generic::ListViewRecord<TileInfoPotentialActionsScrollViewData, TileInfoPotentialActionsScrollView> {};
TORVANE_RECORD(TileInfoPotentialActionsScrollViewData, T::ComponentData,
               "Torvane.Quarn.View.Popups.TileInfoPotentialActionsScrollViewData", "Torvane.Client");

class TileInfoPopupViewData : public T::ComponentRecord<TileInfoPopupViewData, TileInfoPopupView> {
 public:
  using Self = TileInfoPopupViewData;
  Ref titleValue, icon, actionButton, tileInfoPotentialActionsScrollView, description;
  void Connect(TileInfoPopupView& c, const T::TemplateLinks& l) const {
    c.titleValue = Linked<UI::Label>(l, titleValue);
    c.icon = Linked<UI::Image>(l, icon);
    c.actionButton = Linked<UI::Button>(l, actionButton);
    c.tileInfoPotentialActionsScrollView = Linked<TileInfoPotentialActionsScrollView>(l, tileInfoPotentialActionsScrollView);
    c.description = Linked<UI::Label>(l, description);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(titleValue);
    TORVANE_POPUP_FIELD(icon);
    TORVANE_POPUP_FIELD(actionButton);
    TORVANE_POPUP_FIELD(tileInfoPotentialActionsScrollView);
    TORVANE_POPUP_FIELD(description);
  }
};
TORVANE_RECORD(TileInfoPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.TileInfoPopupViewData", "Torvane.Client");

// ---- technologies ----

class TechnologyInfoPopupViewData : public T::ComponentRecord<TechnologyInfoPopupViewData, TechnologyInfoPopupView> {
 public:
  using Self = TechnologyInfoPopupViewData;
  Ref techName, icon, description, priceValueText, middleBackButton, actionButton, backButton, buttonTechInfoScrollView;
  void Connect(TechnologyInfoPopupView& c, const T::TemplateLinks& l) const {
    c.techName = Linked<UI::Label>(l, techName);
    c.icon = Linked<UI::Image>(l, icon);
    c.description = Linked<UI::Label>(l, description);
    c.priceValueText = Linked<UI::Label>(l, priceValueText);
    c.middleBackButton = Linked<UI::Button>(l, middleBackButton);
    c.actionButton = Linked<UI::Button>(l, actionButton);
    c.backButton = Linked<UI::Button>(l, backButton);
    c.buttonTechInfoScrollView = Linked<Game::Ui::ButtonTechInfoScrollView>(l, buttonTechInfoScrollView);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(techName);
    TORVANE_POPUP_FIELD(icon);
    TORVANE_POPUP_FIELD(description);
    TORVANE_POPUP_FIELD(priceValueText);
    TORVANE_POPUP_FIELD(middleBackButton);
    TORVANE_POPUP_FIELD(actionButton);
    TORVANE_POPUP_FIELD(backButton);
    TORVANE_POPUP_FIELD(buttonTechInfoScrollView);
  }
};
TORVANE_RECORD(TechnologyInfoPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.TechnologyInfoPopupViewData", "Torvane.Client");

class TechBaseInfoPopupViewData : public T::ComponentRecord<TechBaseInfoPopupViewData, TechBaseInfoPopupView> {
 public:
  using Self = TechBaseInfoPopupViewData;
  Ref titleValue, icon, description, actionButton;
  void Connect(TechBaseInfoPopupView& c, const T::TemplateLinks& l) const {
    c.titleValue = Linked<UI::Label>(l, titleValue);
    c.icon = Linked<UI::Image>(l, icon);
    c.description = Linked<UI::Label>(l, description);
    c.actionButton = Linked<UI::Button>(l, actionButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(titleValue);
    TORVANE_POPUP_FIELD(icon);
    TORVANE_POPUP_FIELD(description);
    TORVANE_POPUP_FIELD(actionButton);
  }
};
TORVANE_RECORD(TechBaseInfoPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.TechBaseInfoPopupViewData", "Torvane.Client");

class TechUnitInfoPopupViewData : public T::ComponentRecord<TechUnitInfoPopupViewData, TechUnitInfoPopupView> {
 public:
  using Self = TechUnitInfoPopupViewData;
  Ref titleValue, unitInfoView, actionButton;
  void Connect(TechUnitInfoPopupView& c, const T::TemplateLinks& l) const {
    c.titleValue = Linked<UI::Label>(l, titleValue);
    c.unitInfoView = Linked<Game::Ui::UnitInfoView>(l, unitInfoView);
    c.actionButton = Linked<UI::Button>(l, actionButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(titleValue);
    TORVANE_POPUP_FIELD(unitInfoView);
    TORVANE_POPUP_FIELD(actionButton);
  }
};
TORVANE_RECORD(TechUnitInfoPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.TechUnitInfoPopupViewData", "Torvane.Client");

// ---- pillage ----

class PillageBonusPopupViewData : public T::ComponentRecord<PillageBonusPopupViewData, PillageBonusPopupView> {
 public:
  using Self = PillageBonusPopupViewData;
  Ref battleBonusButton, summonTokenButton, unitsButton, championButton, closeButton, battleBonusText, summonTokensText;
  void Connect(PillageBonusPopupView& c, const T::TemplateLinks& l) const {
    c.battleBonusButton = Linked<UI::Button>(l, battleBonusButton);
    c.summonTokenButton = Linked<UI::Button>(l, summonTokenButton);
    c.unitsButton = Linked<UI::Button>(l, unitsButton);
    c.championButton = Linked<UI::Button>(l, championButton);
    c.closeButton = Linked<UI::Button>(l, closeButton);
    c.battleBonusText = Linked<UI::Label>(l, battleBonusText);
    c.summonTokensText = Linked<UI::Label>(l, summonTokensText);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(battleBonusButton);
    TORVANE_POPUP_FIELD(summonTokenButton);
    TORVANE_POPUP_FIELD(unitsButton);
    TORVANE_POPUP_FIELD(championButton);
    TORVANE_POPUP_FIELD(closeButton);
    TORVANE_POPUP_FIELD(battleBonusText);
    TORVANE_POPUP_FIELD(summonTokensText);
  }
};
TORVANE_RECORD(PillageBonusPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.PillageBonusPopupViewData", "Torvane.Client");

class SelectChampionToSummonItemViewData
    : public T::ComponentRecord<SelectChampionToSummonItemViewData, SelectChampionToSummonItemView> {
 public:
  using Self = SelectChampionToSummonItemViewData;
  Ref portrait, unitName, itemLock, price, itemButton;
  void Connect(SelectChampionToSummonItemView& c, const T::TemplateLinks& l) const {
    c.portrait = Linked<UI::Image>(l, portrait);
    c.unitName = Linked<UI::Label>(l, unitName);
    c.itemLock = l.Object(itemLock);
    c.price = Linked<UI::Label>(l, price);
    c.itemButton = Linked<UI::Button>(l, itemButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(portrait);
    TORVANE_POPUP_FIELD(unitName);
    TORVANE_POPUP_FIELD(itemLock);
    TORVANE_POPUP_FIELD(price);
    TORVANE_POPUP_FIELD(itemButton);
  }
};
TORVANE_RECORD(SelectChampionToSummonItemViewData, T::ComponentData,
               "Torvane.Quarn.View.Popups.SelectChampionToSummonItemViewData", "Torvane.Client");
class SelectChampionToSummonScrollViewData
    : public Common::Quarn::Generic::ListViewRecord<SelectChampionToSummonScrollViewData, SelectChampionToSummonScrollView> {};
TORVANE_RECORD(SelectChampionToSummonScrollViewData, T::ComponentData,
               "Torvane.Quarn.View.Popups.SelectChampionToSummonScrollViewData", "Torvane.Client");

class SelectChampionToSummonPopupViewData
    : public T::ComponentRecord<SelectChampionToSummonPopupViewData, SelectChampionToSummonPopupView> {
 public:
  using Self = SelectChampionToSummonPopupViewData;
  Ref selectChampionToSummonScrollView;
  void Connect(SelectChampionToSummonPopupView& c, const T::TemplateLinks& l) const {
    c.selectChampionToSummonScrollView = Linked<SelectChampionToSummonScrollView>(l, selectChampionToSummonScrollView);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(selectChampionToSummonScrollView);
  }
};
TORVANE_RECORD(SelectChampionToSummonPopupViewData, T::ComponentData,
               "Torvane.Quarn.View.Popups.SelectChampionToSummonPopupViewData", "Torvane.Client");

// ---- empty deck ----

class EmptyDeckWarningPopupViewData : public T::ComponentRecord<EmptyDeckWarningPopupViewData, EmptyDeckWarningPopupView> {
 public:
  using Self = EmptyDeckWarningPopupViewData;
  Ref toDeckButton, toBattleButton, closeButton;
  void Connect(EmptyDeckWarningPopupView& c, const T::TemplateLinks& l) const {
    c.toDeckButton = Linked<UI::Button>(l, toDeckButton);
    c.toBattleButton = Linked<UI::Button>(l, toBattleButton);
    c.closeButton = Linked<UI::Button>(l, closeButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(toDeckButton);
    TORVANE_POPUP_FIELD(toBattleButton);
    TORVANE_POPUP_FIELD(closeButton);
  }
};
TORVANE_RECORD(EmptyDeckWarningPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.EmptyDeckWarningPopupViewData",
               "Torvane.Client");

class IdfaPopupViewData : public T::ComponentRecord<IdfaPopupViewData, IdfaPopupView> {
 public:
  using Self = IdfaPopupViewData;
  Ref actionButton, closeButton;
  void Connect(IdfaPopupView& c, const T::TemplateLinks& l) const {
    c.actionButton = Linked<UI::Button>(l, actionButton);
    c.closeButton = Linked<UI::Button>(l, closeButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(actionButton);
    TORVANE_POPUP_FIELD(closeButton);
  }
};
TORVANE_RECORD(IdfaPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.IdfaPopupViewData", "Torvane.Client");

// ---- help and tribes ----

class ButtonWithRewardNotificationViewData
    : public T::ComponentRecord<ButtonWithRewardNotificationViewData, ButtonWithRewardNotificationView> {
 public:
  using Self = ButtonWithRewardNotificationViewData;
  Ref button, rewardNotification;
  void Connect(ButtonWithRewardNotificationView& c, const T::TemplateLinks& l) const {
    c.button = Linked<UI::Button>(l, button);
    c.rewardNotification = l.Object(rewardNotification);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(button);
    TORVANE_POPUP_FIELD(rewardNotification);
  }
};
TORVANE_RECORD(ButtonWithRewardNotificationViewData, T::ComponentData,
               "Torvane.Quarn.View.Popups.ButtonWithRewardNotificationViewData", "Torvane.Client");

class HelpPopupViewData : public T::ComponentRecord<HelpPopupViewData, HelpPopupView> {
 public:
  using Self = HelpPopupViewData;
  Ref discordButton, skarnButton, redditButton, twitterButton, instagramButton, tiktokButton, feedbackButton, siteButton,
      rateButton, closeButton, deleteAccountButton;
  void Connect(HelpPopupView& c, const T::TemplateLinks& l) const {
    c.discordButton = Linked<ButtonWithRewardNotificationView>(l, discordButton);
    c.skarnButton = Linked<ButtonWithRewardNotificationView>(l, skarnButton);
    c.redditButton = Linked<ButtonWithRewardNotificationView>(l, redditButton);
    c.twitterButton = Linked<ButtonWithRewardNotificationView>(l, twitterButton);
    c.instagramButton = Linked<ButtonWithRewardNotificationView>(l, instagramButton);
    c.tiktokButton = Linked<ButtonWithRewardNotificationView>(l, tiktokButton);
    c.feedbackButton = Linked<ButtonWithRewardNotificationView>(l, feedbackButton);
    c.siteButton = Linked<UI::Button>(l, siteButton);
    c.rateButton = Linked<UI::Button>(l, rateButton);
    c.closeButton = Linked<UI::Button>(l, closeButton);
    c.deleteAccountButton = Linked<UI::Button>(l, deleteAccountButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(discordButton);
    TORVANE_POPUP_FIELD(skarnButton);
    TORVANE_POPUP_FIELD(redditButton);
    TORVANE_POPUP_FIELD(twitterButton);
    TORVANE_POPUP_FIELD(instagramButton);
    TORVANE_POPUP_FIELD(tiktokButton);
    TORVANE_POPUP_FIELD(feedbackButton);
    TORVANE_POPUP_FIELD(siteButton);
    TORVANE_POPUP_FIELD(rateButton);
    TORVANE_POPUP_FIELD(closeButton);
    TORVANE_POPUP_FIELD(deleteAccountButton);
  }
};
TORVANE_RECORD(HelpPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.HelpPopupViewData", "Torvane.Client");

class TribeSelectionPopupData : public T::ComponentRecord<TribeSelectionPopupData, TribeSelectionPopup> {
 public:
  using Self = TribeSelectionPopupData;
  Ref Persians, Nords, Vodoo, Tikka, Back;
  void Connect(TribeSelectionPopup& c, const T::TemplateLinks& l) const {
    c.Persians = Linked<UI::Button>(l, Persians);
    c.Nords = Linked<UI::Button>(l, Nords);
    c.Vodoo = Linked<UI::Button>(l, Vodoo);
    c.Tikka = Linked<UI::Button>(l, Tikka);
    c.Back = Linked<UI::Button>(l, Back);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(Persians);
    TORVANE_POPUP_FIELD(Nords);
    TORVANE_POPUP_FIELD(Vodoo);
    TORVANE_POPUP_FIELD(Tikka);
    TORVANE_POPUP_FIELD(Back);
  }
};
TORVANE_RECORD(TribeSelectionPopupData, T::ComponentData, "Torvane.Quarn.View.Popups.TribeSelectionPopupData", "Torvane.Client");

class FirstTribePopupSelectionViewData
    : public T::ComponentRecord<FirstTribePopupSelectionViewData, FirstTribePopupSelectionView> {
 public:
  using Self = FirstTribePopupSelectionViewData;
  Ref headerValue, descriptionValue, leftButtonName, rightButtonName, leftButton, rightButton, leftButtonIcon, rifghtButtonIcon;
  float buttonScaleInterval = 0.5f;
  void Apply(FirstTribePopupSelectionView& c) const { c.buttonScaleInterval = buttonScaleInterval; }
  void Connect(FirstTribePopupSelectionView& c, const T::TemplateLinks& l) const {
    c.headerValue = Linked<UI::Label>(l, headerValue);
    c.descriptionValue = Linked<UI::Label>(l, descriptionValue);
    c.leftButtonName = Linked<UI::Label>(l, leftButtonName);
    c.rightButtonName = Linked<UI::Label>(l, rightButtonName);
    c.leftButton = Linked<UI::Button>(l, leftButton);
    c.rightButton = Linked<UI::Button>(l, rightButton);
    c.leftButtonIcon = Linked<UI::Image>(l, leftButtonIcon);
    c.rifghtButtonIcon = Linked<UI::Image>(l, rifghtButtonIcon);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(headerValue);
    TORVANE_POPUP_FIELD(descriptionValue);
    TORVANE_POPUP_FIELD(leftButtonName);
    TORVANE_POPUP_FIELD(rightButtonName);
    TORVANE_POPUP_FIELD(leftButton);
    TORVANE_POPUP_FIELD(rightButton);
    TORVANE_POPUP_FIELD(leftButtonIcon);
    TORVANE_POPUP_FIELD(rifghtButtonIcon);
    TORVANE_POPUP_FIELD(buttonScaleInterval);
  }
};
TORVANE_RECORD(FirstTribePopupSelectionViewData, T::ComponentData,
               "Torvane.Quarn.View.Popups.FirstTribePopupSelectionViewData", "Torvane.Client");

class DebugTestPopupViewData : public T::ComponentRecord<DebugTestPopupViewData, DebugTestPopupView> {
 public:
  using Self = DebugTestPopupViewData;
  Ref closeButton;
  void Connect(DebugTestPopupView& c, const T::TemplateLinks& l) const { c.closeButton = Linked<UI::Button>(l, closeButton); }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(closeButton);
  }
};
TORVANE_RECORD(DebugTestPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.DebugTestPopupViewData", "Torvane.Client");

// ---- reward rows ----

class RewardListItemData : public T::ComponentRecord<RewardListItemData, RewardListItem> {
 public:
  using Self = RewardListItemData;
  Ref parentObject, nonUnitGroup, frame, icon, countLabel, unitGroup, unitIcon, unitCardFrame, unitClassIcon, shardCountLabel,
      backgroundGlow, noSlotsLabel, warningSign;
  std::string flyingObject;
  float flyTime = 1;
  void Connect(RewardListItem& c, const T::TemplateLinks& l) const {
    c.parentObject = l.Object(parentObject);
    c.flyingObject = flyingObject;
    c.nonUnitGroup = l.Object(nonUnitGroup);
    c.frame = Linked<UI::Image>(l, frame);
    c.icon = Linked<UI::Image>(l, icon);
    c.countLabel = Linked<UI::Label>(l, countLabel);
    c.unitGroup = l.Object(unitGroup);
    c.unitIcon = Linked<UI::Image>(l, unitIcon);
    c.unitCardFrame = Linked<UI::Image>(l, unitCardFrame);
    c.unitClassIcon = Linked<UI::Image>(l, unitClassIcon);
    c.shardCountLabel = Linked<UI::Label>(l, shardCountLabel);
    c.backgroundGlow = Linked<UI::Image>(l, backgroundGlow);
    c.noSlotsLabel = Linked<UI::Label>(l, noSlotsLabel);
    c.warningSign = Linked<UI::Image>(l, warningSign);
    c.flyTime = flyTime;
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(parentObject);
    TORVANE_POPUP_FIELD(flyingObject);
    TORVANE_POPUP_FIELD(nonUnitGroup);
    TORVANE_POPUP_FIELD(frame);
    TORVANE_POPUP_FIELD(icon);
    TORVANE_POPUP_FIELD(countLabel);
    TORVANE_POPUP_FIELD(unitGroup);
    TORVANE_POPUP_FIELD(unitIcon);
    TORVANE_POPUP_FIELD(unitCardFrame);
    TORVANE_POPUP_FIELD(unitClassIcon);
    TORVANE_POPUP_FIELD(shardCountLabel);
    TORVANE_POPUP_FIELD(backgroundGlow);
    TORVANE_POPUP_FIELD(noSlotsLabel);
    TORVANE_POPUP_FIELD(warningSign);
    TORVANE_POPUP_FIELD(flyTime);
  }
};
TORVANE_RECORD(RewardListItemData, T::ComponentData, "Torvane.Quarn.View.Popups.RewardListItemData", "Torvane.Client");

class RewardContainerViewData : public T::ComponentRecord<RewardContainerViewData, RewardContainerView> {
 public:
  using Self = RewardContainerViewData;
  Ref openedImage, closedImage;
  void Connect(RewardContainerView& c, const T::TemplateLinks& l) const {
    c.openedImage = Linked<UI::Image>(l, openedImage);
    c.closedImage = Linked<UI::Image>(l, closedImage);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(openedImage);
    TORVANE_POPUP_FIELD(closedImage);
  }
};
TORVANE_RECORD(RewardContainerViewData, T::ComponentData, "Torvane.Quarn.View.Popups.RewardContainerViewData", "Torvane.Client");

class NumbersScrollElementViewData : public T::ComponentRecord<NumbersScrollElementViewData, NumbersScrollElementView> {
 public:
  using Self = NumbersScrollElementViewData;
  Ref text;
  void Connect(NumbersScrollElementView& c, const T::TemplateLinks& l) const { c.text = Linked<UI::Label>(l, text); }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_POPUP_FIELD(text);
  }
};
TORVANE_RECORD(NumbersScrollElementViewData, T::ComponentData, "Torvane.Quarn.View.Popups.NumbersScrollElementViewData",
               "Torvane.Client");
class NumbersScrollViewData : public Common::Quarn::Generic::ListViewRecord<NumbersScrollViewData, NumbersScrollView> {};
TORVANE_RECORD(NumbersScrollViewData, T::ComponentData, "Torvane.Quarn.View.Popups.NumbersScrollViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
