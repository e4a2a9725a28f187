/*
 * Pairs the match popup views with records that hold what a template stores for them: references
 * to template objects and, for a few views, a number such as rotationAnimationTime. Connect takes
 * a live view with the template's links and turns references into the pointers the view holds,
 * while Apply copies plain numbers, which need no links, and Reflect hands the fields to a
 * visitor. Both Connect and Apply are const, so what they find or copy goes into the view and the
 * record stays as it was. Views with nothing beyond their links use a one-line macro, cards with
 * the same links share a class template, and the others are written out in full.
 */
#pragma once
// The stored forms of the match popups: each names the objects of its template that the view
// links to (by path; the view's component is looked up on that object when it is connected).
// The links are the view's own list (its header's TORVANE_..._LINKS): a record stores one
// reference per link, under the link's name and in the list's order (platform_templates/ViewLinks.h).
#include <string>

#include "match_hud/units/UnitInfoData.h"
#include "match_popups/BaseInfoPopups.h"
#include "match_popups/CityLevelUpPopupView.h"
#include "match_popups/ContinueSavedGameDialogPopup.h"
#include "match_popups/DebugTestPopupView.h"
#include "match_popups/DisassemblePopupView.h"
#include "match_popups/EmptyDeckWarningPopupView.h"
#include "match_popups/ErrorPopupView.h"
#include "match_popups/FirstTribePopupSelectionView.h"
#include "match_popups/FirstUnitSelectionPopup.h"
#include "match_popups/HelpPopupView.h"
#include "match_popups/IdfaPopupView.h"
#include "match_popups/InspirationPopupView.h"
#include "match_popups/MenuPopupView.h"
#include "match_popups/NumbersScrollView.h"
#include "match_popups/PillageBonusPopupView.h"
#include "match_popups/PlayerEliminatedPopupView.h"
#include "match_popups/RewardCardPopups.h"
#include "match_popups/RewardContainerView.h"
#include "match_popups/RewardListItem.h"
#include "match_popups/SelectChampionToSummonPopupView.h"
#include "match_popups/TechBaseInfoPopupView.h"
#include "match_popups/TechUnitInfoPopupView.h"
#include "match_popups/TechnologyInfoPopupView.h"
#include "match_popups/TileActionPopupView.h"
#include "match_popups/TileInfoPopupView.h"
#include "match_popups/TribeSelectionPopup.h"
#include "match_popups/UnitDeployPopupView.h"
#include "match_popups/UnitInfoPopup.h"
#include "match_popups/WaitingPopupView.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_templates/ComponentData.h"
#include "platform_templates/TemplateReference.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::Popups::Data {

namespace T = Torvane::Platform::Templates;
using Ref = T::TemplateReference;
namespace UI = Torvane::Platform::UI;

// Resolves the reference to an object first, then asks that object for a component of type C. A
// reference that leads to no object gives null instead of a failure, so the view's field ends up
// null and the remaining links can still be connected.
template <class C>
C* Linked(const T::TemplateLinks& links, const Ref& r) {
  auto* o = links.Object(r);
  return o != nullptr ? o->GetComponent<C>() : nullptr;
}
// For links whose children are wanted, not a component. GetTransform returns a reference, so null
// here means just one thing: the reference led to no object.
inline Platform::Transform* LinkedTransform(const T::TemplateLinks& links, const Ref& r) {
  auto* o = links.Object(r);
  return o != nullptr ? &o->GetTransform() : nullptr;
}
// Works inside a Reflect whose visitor is called v, in a class that declares Self. The field's
// name is the member's own spelling: TORVANE_POPUP_FIELD(left) becomes v.Field("left",
// &Self::left), so renaming a member also changes the name the visitor gets.
#define TORVANE_POPUP_FIELD(Name) v.Field(#Name, &Self::Name)

// The deploy card's links, then the unit picture's; the action button's image is the button's own.
class UnitDeployPopupViewData : public T::ComponentRecord<UnitDeployPopupViewData, UnitDeployPopupView> {
 public:
  // Connect below reads actionButton by name, so the list has to keep a link so called.
  TORVANE_RECORD_LINKS(UnitDeployPopupViewData, TORVANE_UNIT_DEPLOY_POPUP_RECORD_LINKS)
  void Connect(UnitDeployPopupView& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
    // Resolves the actionButton reference a second time, now for the Image on the same object. The
    // template therefore stores one reference for both, and the picture can't come from a
    // different object than the button.
    c.actionButtonImage = Linked<UI::Image>(l, actionButton);
  }
  template <class V>
  static void Reflect(V& v) {
    // The action button's image isn't visited, as it is derived from actionButton on connecting
    // and has no reference of its own.
    ReflectLinks(v);
  }
};
// The full name is a literal, so renaming the C++ class doesn't change it; the two have to be kept
// in step by hand.
TORVANE_RECORD(UnitDeployPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.UnitDeployPopupViewData", "Torvane.Client");

// The links of a tile action card (the same for the four kinds).
template <class Self, class View>
class TileActionCardData : public T::ComponentRecord<Self, View> {
 public:
  // Self is the concrete record, such as HarvestPopupViewData, and is passed on to ComponentRecord
  // so that the base works with that class and not with this template.
  TORVANE_RECORD_LINKS(TileActionCardData, TORVANE_TILE_ACTION_CARD_LINKS)
  void Connect(View& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
    // Needs a View with an actionButtonImage member that can take an Image pointer; a card view
    // without one fails to compile as soon as Connect is instantiated for it.
    c.actionButtonImage = Linked<UI::Image>(l, actionButton);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
  }
};

// TORVANE_TILE_CARD_DATA(HarvestPopupView) declares HarvestPopupViewData, derived from
// TileActionCardData<HarvestPopupViewData, HarvestPopupView>, and joins the adjacent literals into
// "Torvane.Quarn.View.Popups.HarvestPopupViewData". The body brings its own semicolons, so a use
// is written without one.
#define TORVANE_TILE_CARD_DATA(View)                                                       \
  class View##Data : public TileActionCardData<View##Data, View> {};                       \
  TORVANE_RECORD(View##Data, T::ComponentData, "Torvane.Quarn.View.Popups." #View "Data", "Torvane.Client");

// Each kind has its own record class and name although the links are the same, because the
// record's type is what ties it to one view type.
TORVANE_TILE_CARD_DATA(BuildingDeployPopupView)
TORVANE_TILE_CARD_DATA(HarvestPopupView)
TORVANE_TILE_CARD_DATA(TerraformingPopupView)
TORVANE_TILE_CARD_DATA(LayRoadPopupView)

TORVANE_LINK_RECORD(DisassemblePopupViewData, DisassemblePopupView, TORVANE_DISASSEMBLE_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.DisassemblePopupViewData", "Torvane.Client");

// Written out in full because the two sides are not single components: the view holds a Choice of
// several pointers for each, while the record stores just one reference per side.
class CityLevelUpPopupViewData : public T::ComponentRecord<CityLevelUpPopupViewData, CityLevelUpPopupView> {
 public:
  using Self = CityLevelUpPopupViewData;
  // left and right stay outside this list and are declared below, so Connect and Reflect have to
  // handle them by hand as well.
  TORVANE_RECORD_LINKS(CityLevelUpPopupViewData, TORVANE_CITY_LEVEL_UP_POPUP_VIEW_LINKS)
  Ref left, right;
  // The value a new record starts with; it remains until something sets another.
  float buttonScaleInterval = 0.6f;
  void Apply(CityLevelUpPopupView& c) const { c.buttonScaleInterval = buttonScaleInterval; }
  // A side's parts are its button's children by name: Name, Count, Image (with Glyph), Description.
  static CityLevelUpPopupView::Choice Side(const T::TemplateLinks& l, const Ref& r) {
    // Parts that aren't found keep whatever a new Choice holds, so the defaults in Choice decide
    // what the view sees for them.
    CityLevelUpPopupView::Choice c;
    auto* t = LinkedTransform(l, r);
    // Has to come before the lookups, since both the lambda and the button line dereference t.
    if (t == nullptr) return c;
    // Returns the child's object and not a component, because the callers want different component
    // types from it. A missing child gives null, which each caller tests before asking for its
    // component.
    auto find = [t](const char* path) -> Platform::SceneObject* {
      auto* f = t->Find(path);
      return f != nullptr ? &f->Object() : nullptr;
    };
    // The button sits on the referenced object itself, so it needs no search by name.
    c.button = t->Object().GetComponent<UI::Button>();
    // The child names are a contract with the template: if one is renamed there and not here, its
    // field is left unset and nothing reports it.
    if (auto* o = find("Name")) c.bonusName = o->GetComponent<UI::Label>();
    if (auto* o = find("Count")) c.count = o->GetComponent<UI::Label>();
    if (auto* o = find("Image")) c.image = o->GetComponent<UI::Image>();
    // The path goes through Image, so a Glyph placed directly under the button isn't found. The
    // lookup is separate from the one above: an Image without a Glyph still has its picture
    // linked.
    if (auto* o = find("Image/Glyph")) c.imageGlyph = o->GetComponent<UI::Label>();
    if (auto* o = find("Description")) c.bonusDescription = o->GetComponent<UI::Label>();
    return c;
  }
  void Connect(CityLevelUpPopupView& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
    // Side returns a complete Choice and the assignment replaces the old one, so connecting a view
    // again leaves no pointers from the earlier template in either side.
    c.left = Side(l, left);
    c.right = Side(l, right);
  }
  // Static, and it passes pointers to members instead of values: the visitor applies them to
  // whichever record it is working on. A member added to the record but not listed here stays
  // unknown to the visitor.
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_POPUP_FIELD(left);
    TORVANE_POPUP_FIELD(right);
    TORVANE_POPUP_FIELD(buttonScaleInterval);
  }
};
TORVANE_RECORD(CityLevelUpPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.CityLevelUpPopupViewData", "Torvane.Client");

// The one-line form takes the record, its view and the link list, and has no place for extra
// values or for pointers derived on connecting. A view that comes to need either has to move to a
// written-out class like the one above.
TORVANE_LINK_RECORD(ContinueSavedGameDialogPopupData, ContinueSavedGameDialogPopup, TORVANE_CONTINUE_SAVED_GAME_DIALOG_POPUP_LINKS,
                    "Torvane.Quarn.View.Popups.ContinueSavedGameDialogPopupData", "Torvane.Client");

TORVANE_LINK_RECORD(ErrorPopupViewData, ErrorPopupView, TORVANE_ERROR_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.ErrorPopupViewData", "Torvane.Client");

// A full class for the sake of one number beyond the links; Self is declared because
// TORVANE_POPUP_FIELD names it.
class WaitingPopupViewData : public T::ComponentRecord<WaitingPopupViewData, WaitingPopupView> {
 public:
  using Self = WaitingPopupViewData;
  TORVANE_RECORD_LINKS(WaitingPopupViewData, TORVANE_WAITING_POPUP_VIEW_LINKS)
  float rotationAnimationTime = 0.5f;
  void Apply(WaitingPopupView& c) const { c.rotationAnimationTime = rotationAnimationTime; }
  void Connect(WaitingPopupView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_POPUP_FIELD(rotationAnimationTime);
  }
};
TORVANE_RECORD(WaitingPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.WaitingPopupViewData", "Torvane.Client");

TORVANE_LINK_RECORD(MenuPopupViewData, MenuPopupView, TORVANE_MENU_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.MenuPopupViewData", "Torvane.Client");

class FirstUnitSelectionPopupData : public T::ComponentRecord<FirstUnitSelectionPopupData, FirstUnitSelectionPopup> {
 public:
  using Self = FirstUnitSelectionPopupData;
  // The links come from the list, while countDownTimer is an ordinary member and so has its own
  // line in both Apply and Reflect.
  TORVANE_RECORD_LINKS(FirstUnitSelectionPopupData, TORVANE_FIRST_UNIT_SELECTION_POPUP_LINKS)
  std::int32_t countDownTimer = 3;
  void Apply(FirstUnitSelectionPopup& c) const { c.countDownTimer = countDownTimer; }
  void Connect(FirstUnitSelectionPopup& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_POPUP_FIELD(countDownTimer);
  }
};
TORVANE_RECORD(FirstUnitSelectionPopupData, T::ComponentData, "Torvane.Quarn.View.Popups.FirstUnitSelectionPopupData",
               "Torvane.Client");

// The links of a reward card (ruins, meeting).
template <class Self, class View>
class RewardCardData : public T::ComponentRecord<Self, View> {
 public:
  // Nothing is derived on connecting here, unlike the tile cards, so a view needs just the members
  // the list names.
  TORVANE_RECORD_LINKS(RewardCardData, TORVANE_REWARD_CARD_LINKS)
  void Connect(View& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
  }
};
// Works as the tile card macro does: MeetEnemyBonusPopupView gives the class
// MeetEnemyBonusPopupViewData and a stored name ending in the same word.
#define TORVANE_REWARD_CARD_DATA(View)                                                     \
  class View##Data : public RewardCardData<View##Data, View> {};                           \
  TORVANE_RECORD(View##Data, T::ComponentData, "Torvane.Quarn.View.Popups." #View "Data", "Torvane.Client");

TORVANE_REWARD_CARD_DATA(ExploreRuinsRewardPopupView)
TORVANE_REWARD_CARD_DATA(MeetEnemyBonusPopupView)

TORVANE_LINK_RECORD(PlayerEliminatedPopupViewData, PlayerEliminatedPopupView, TORVANE_PLAYER_ELIMINATED_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.PlayerEliminatedPopupViewData", "Torvane.Client");

TORVANE_LINK_RECORD(InspirationPopupViewData, InspirationPopupView, TORVANE_INSPIRATION_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.InspirationPopupViewData", "Torvane.Client");

// ---- information cards ----

TORVANE_LINK_RECORD(UnitInfoPopupData, UnitInfoPopup, TORVANE_UNIT_INFO_POPUP_RECORD_LINKS,
                    "Torvane.Quarn.View.Popups.UnitInfoPopupData", "Torvane.Client");

// The title, icon, description and button of the city and building cards.
template <class D, class View>
class BaseInfoCardData : public T::ComponentRecord<D, View> {
 public:
  // D plays the part that Self has in the other card templates: the concrete record that derives
  // from this one.
  TORVANE_RECORD_LINKS(BaseInfoCardData, TORVANE_BASE_INFO_LINKS)
  void Connect(View& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
  }
};
// Empty on purpose: links, Connect and Reflect come from the template, and the class passes itself
// in so that the base knows the concrete type.
class CityInfoPopupData : public BaseInfoCardData<CityInfoPopupData, CityInfoPopup> {};
TORVANE_RECORD(CityInfoPopupData, T::ComponentData, "Torvane.Quarn.View.Popups.CityInfoPopupData", "Torvane.Client");
class BuildingInfoPopupViewData : public BaseInfoCardData<BuildingInfoPopupViewData, BuildingInfoPopupView> {};
TORVANE_RECORD(BuildingInfoPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.BuildingInfoPopupViewData", "Torvane.Client");

TORVANE_LINK_RECORD(TileInfoPotentialActionsItemViewData, TileInfoPotentialActionsItemView, TORVANE_TILE_INFO_POTENTIAL_ACTIONS_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.TileInfoPotentialActionsItemViewData", "Torvane.Client");
// The list's record adds no members to what ListViewRecord provides. The rows have a separate
// record, declared just above, so a change to a row's links doesn't touch this one.
class TileInfoPotentialActionsScrollViewData
    : public Common::Quarn::Generic::ListViewRecord<TileInfoPotentialActionsScrollViewData, TileInfoPotentialActionsScrollView> {};
TORVANE_RECORD(TileInfoPotentialActionsScrollViewData, T::ComponentData,
               "Torvane.Quarn.View.Popups.TileInfoPotentialActionsScrollViewData", "Torvane.Client");

TORVANE_LINK_RECORD(TileInfoPopupViewData, TileInfoPopupView, TORVANE_TILE_INFO_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.TileInfoPopupViewData", "Torvane.Client");

// ---- technologies ----

TORVANE_LINK_RECORD(TechnologyInfoPopupViewData, TechnologyInfoPopupView, TORVANE_TECHNOLOGY_INFO_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.TechnologyInfoPopupViewData", "Torvane.Client");

TORVANE_LINK_RECORD(TechBaseInfoPopupViewData, TechBaseInfoPopupView, TORVANE_TECH_BASE_INFO_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.TechBaseInfoPopupViewData", "Torvane.Client");

TORVANE_LINK_RECORD(TechUnitInfoPopupViewData, TechUnitInfoPopupView, TORVANE_TECH_UNIT_INFO_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.TechUnitInfoPopupViewData", "Torvane.Client");

// ---- pillage ----

TORVANE_LINK_RECORD(PillageBonusPopupViewData, PillageBonusPopupView, TORVANE_PILLAGE_BONUS_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.PillageBonusPopupViewData", "Torvane.Client");

TORVANE_LINK_RECORD(SelectChampionToSummonItemViewData, SelectChampionToSummonItemView, TORVANE_SELECT_CHAMPION_TO_SUMMON_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.SelectChampionToSummonItemViewData", "Torvane.Client");
// The same split as for the tile actions: one record for a row, one for the list, and one for the
// popup.
class SelectChampionToSummonScrollViewData
    : public Common::Quarn::Generic::ListViewRecord<SelectChampionToSummonScrollViewData, SelectChampionToSummonScrollView> {};
TORVANE_RECORD(SelectChampionToSummonScrollViewData, T::ComponentData,
               "Torvane.Quarn.View.Popups.SelectChampionToSummonScrollViewData", "Torvane.Client");

TORVANE_LINK_RECORD(SelectChampionToSummonPopupViewData, SelectChampionToSummonPopupView, TORVANE_SELECT_CHAMPION_TO_SUMMON_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.SelectChampionToSummonPopupViewData", "Torvane.Client");

// ---- empty deck ----

TORVANE_LINK_RECORD(EmptyDeckWarningPopupViewData, EmptyDeckWarningPopupView, TORVANE_EMPTY_DECK_WARNING_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.EmptyDeckWarningPopupViewData", "Torvane.Client");

TORVANE_LINK_RECORD(IdfaPopupViewData, IdfaPopupView, TORVANE_IDFA_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.IdfaPopupViewData", "Torvane.Client");

// ---- help and tribes ----

TORVANE_LINK_RECORD(ButtonWithRewardNotificationViewData, ButtonWithRewardNotificationView, TORVANE_BUTTON_WITH_REWARD_NOTIFICATION_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.ButtonWithRewardNotificationViewData", "Torvane.Client");

TORVANE_LINK_RECORD(HelpPopupViewData, HelpPopupView, TORVANE_HELP_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.HelpPopupViewData", "Torvane.Client");

TORVANE_LINK_RECORD(TribeSelectionPopupData, TribeSelectionPopup, TORVANE_TRIBE_SELECTION_POPUP_LINKS,
                    "Torvane.Quarn.View.Popups.TribeSelectionPopupData", "Torvane.Client");

class FirstTribePopupSelectionViewData
    : public T::ComponentRecord<FirstTribePopupSelectionViewData, FirstTribePopupSelectionView> {
 public:
  using Self = FirstTribePopupSelectionViewData;
  TORVANE_RECORD_LINKS(FirstTribePopupSelectionViewData, TORVANE_FIRST_TRIBE_POPUP_SELECTION_VIEW_LINKS)
  float buttonScaleInterval = 0.5f;
  // Shares its field name with the city level-up record but not its default: 0.5 here, 0.6 there.
  // The two are separate members, so changing one leaves the other alone.
  void Apply(FirstTribePopupSelectionView& c) const { c.buttonScaleInterval = buttonScaleInterval; }
  void Connect(FirstTribePopupSelectionView& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_POPUP_FIELD(buttonScaleInterval);
  }
};
TORVANE_RECORD(FirstTribePopupSelectionViewData, T::ComponentData,
               "Torvane.Quarn.View.Popups.FirstTribePopupSelectionViewData", "Torvane.Client");

TORVANE_LINK_RECORD(DebugTestPopupViewData, DebugTestPopupView, TORVANE_DEBUG_TEST_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.DebugTestPopupViewData", "Torvane.Client");

// ---- reward rows ----

class RewardListItemData : public T::ComponentRecord<RewardListItemData, RewardListItem> {
 public:
  // Declares no Self, which is why Reflect below spells out the class and the field name instead
  // of using TORVANE_POPUP_FIELD.
  TORVANE_RECORD_LINKS(RewardListItemData, TORVANE_REWARD_LIST_ITEM_LINKS)
  float flyTime = 1;
  void Connect(RewardListItem& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
    // Copied here and not in an Apply, so the row receives its flyTime together with its links,
    // when it is connected.
    c.flyTime = flyTime;
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    // The name is typed by hand, so renaming the member means deciding separately whether this
    // string changes too.
    v.Field("flyTime", &RewardListItemData::flyTime);
  }
};
TORVANE_RECORD(RewardListItemData, T::ComponentData, "Torvane.Quarn.View.Popups.RewardListItemData", "Torvane.Client");

TORVANE_LINK_RECORD(RewardContainerViewData, RewardContainerView, TORVANE_REWARD_CONTAINER_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.RewardContainerViewData", "Torvane.Client");

TORVANE_LINK_RECORD(NumbersScrollElementViewData, NumbersScrollElementView, TORVANE_NUMBERS_SCROLL_ELEMENT_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.NumbersScrollElementViewData", "Torvane.Client");
// Another list record that adds nothing to its base; the element record above holds the links of a
// single entry.
class NumbersScrollViewData : public Common::Quarn::Generic::ListViewRecord<NumbersScrollViewData, NumbersScrollView> {};
TORVANE_RECORD(NumbersScrollViewData, T::ComponentData, "Torvane.Quarn.View.Popups.NumbersScrollViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
