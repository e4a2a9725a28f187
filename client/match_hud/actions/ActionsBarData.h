/*
 * Holds what is stored for each view and turns it back into live pointers. Connect resolves a
 * record's references through the template's links and loads the item templates it names, while
 * Reflect walks the stored fields by name. Views whose links form one flat list need only a
 * TORVANE_LINK_RECORD line. The three records written as classes carry fields outside such a list,
 * so a new field there needs a member, a line in Reflect and a step in Connect.
 */
#pragma once
// The stored forms of the actions bar's views, its cards and items: each made from its view's
// link list, the bar's item templates and the unit bar's signs and slots by hand.
#include <string>
#include <vector>

#include "match_hud/HudRecord.h"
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
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui::Data {

namespace AB = Torvane::Quarn::Game::ActionsBar;
using Platform::UI::Button;
using Platform::UI::Image;
using Platform::UI::Label;

// The # operator turns the member's name into the field's name, so renaming a member renames its
// field too. The macro needs v and Self in scope, and it is undefined at the end of the header to
// keep it from includers.
#define TORVANE_HUD_FIELD(Name) v.Field(#Name, &Self::Name)

// The list passed here is the one the view class uses for its members, so a link added there
// reaches both. The quoted type name is a literal that does not follow a renaming of the class.
TORVANE_LINK_RECORD(ActionsBarTileItemViewData, AB::ActionsBarTileItemView, TORVANE_ACTIONS_BAR_TILE_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.Game.ActionsBar.ActionsBarTileItemViewData", "Torvane.Client");

TORVANE_LINK_RECORD(ActionsBarCityItemViewData, AB::ActionsBarCityItemView, TORVANE_ACTIONS_BAR_CITY_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.Game.ActionsBar.ActionsBarCityItemViewData", "Torvane.Client");

TORVANE_LINK_RECORD(ActionsBarUnitItemViewData, AB::ActionsBarUnitItemView, TORVANE_ACTIONS_BAR_UNIT_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.Game.ActionsBar.ActionsBarUnitItemViewData", "Torvane.Client");

TORVANE_LINK_RECORD(ActionBarTileCardViewData, AB::ActionBarTileCardView, TORVANE_ACTION_BAR_TILE_CARD_VIEW_LINKS,
                    "Torvane.Quarn.Game.ActionsBar.ActionBarTileCardViewData", "Torvane.Client");

TORVANE_LINK_RECORD(ActionsBarCityCardViewData, AB::ActionsBarCityCardView, TORVANE_ACTIONS_BAR_CITY_CARD_VIEW_LINKS,
                    "Torvane.Quarn.Game.ActionsBar.ActionsBarCityCardViewData", "Torvane.Client");

TORVANE_LINK_RECORD(ActionsBarUnitCardViewData, AB::ActionsBarUnitCardView, TORVANE_ACTIONS_BAR_UNIT_CARD_VIEW_LINKS,
                    "Torvane.Quarn.Game.ActionsBar.ActionsBarUnitCardViewData", "Torvane.Client");

// The item views are kept as names beside the links, because they are loaded from the shared
// template store rather than resolved through the links.
class ActionsBarViewData : public T::ComponentRecord<ActionsBarViewData, AB::ActionsBarView> {
 public:
  using Self = ActionsBarViewData;
  TORVANE_RECORD_LINKS(ActionsBarViewData, TORVANE_ACTIONS_BAR_VIEW_LINKS)
  std::string tileItemView, cityItemView, unitItemView, unitInfoView;
  void Connect(AB::ActionsBarView& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
    auto& store = Common::Quarn::Generic::ItemTemplates();
    // An empty name skips the load and leaves the view's template as it was; the same holds for
    // the three below.
    if (!tileItemView.empty()) c.tileItemView = store.Load(tileItemView);
    if (!cityItemView.empty()) c.cityItemView = store.Load(cityItemView);
    if (!unitItemView.empty()) c.unitItemView = store.Load(unitItemView);
    if (!unitInfoView.empty()) c.unitInfoView = store.Load(unitInfoView);
  }
  template <class V>
  static void Reflect(V& v) {
    // Covers the fields made from the link list; the four names have to be added one by one.
    ReflectLinks(v);
    TORVANE_HUD_FIELD(tileItemView);
    TORVANE_HUD_FIELD(cityItemView);
    TORVANE_HUD_FIELD(unitItemView);
    TORVANE_HUD_FIELD(unitInfoView);
  }
};
TORVANE_RECORD(ActionsBarViewData, T::ComponentData, "Torvane.Quarn.Game.ActionsBar.ActionsBarViewData", "Torvane.Client");

// The view groups each sign and each slot into a small struct, while this record keeps their parts
// as loose references that Connect puts together.
class UnitBarViewData : public T::ComponentRecord<UnitBarViewData, UnitBarView> {
 public:
  using Self = UnitBarViewData;
  TORVANE_RECORD_LINKS(UnitBarViewData, TORVANE_UNIT_BAR_VIEW_LINKS)
  Ref meleeModifier, meleeModifierBack, meleeModifierIcon, meleeModifierNumberLabel, speedModifier, speedModifierBack,
      speedModifierIcon, exploreModifier, exploreModifierBack, exploreModifierIcon;
  std::vector<Ref> distanceIndicator, speedIndicator, exploreIndicator;
  // These lists are parallel: the same index in backs, icons, labels and buttons means the same
  // slot, so reordering one alone would mix the parts of different slots.
  std::vector<Ref> actionBacks, actionIcons, actionLabels, actionButtons, abilityBacks, abilityIcons, abilityLabels;
  void Connect(UnitBarView& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
    // The braces fill the sign by position, as object, back and icon, so their order must follow
    // the struct's members.
    c.meleeModifier = {Linked<Platform::SceneObject>(l, meleeModifier), Linked<Image>(l, meleeModifierBack), Linked<Image>(l, meleeModifierIcon)};
    // Of the three signs only this one has a number label, which is set apart from the struct.
    c.meleeModifierNumberLabel = Linked<Label>(l, meleeModifierNumberLabel);
    c.speedModifier = {Linked<Platform::SceneObject>(l, speedModifier), Linked<Image>(l, speedModifierBack), Linked<Image>(l, speedModifierIcon)};
    c.exploreModifier = {Linked<Platform::SceneObject>(l, exploreModifier), Linked<Image>(l, exploreModifierBack), Linked<Image>(l, exploreModifierIcon)};
    // Clearing first keeps a repeated Connect from doubling the list. Each reference adds one
    // entry, whatever Linked returns, so positions match the stored ones.
    const auto images = [&](const std::vector<Ref>& refs, std::vector<Image*>& out) {
      out.clear();
      for (const auto& r : refs) out.push_back(Linked<Image>(l, r));
    };
    images(distanceIndicator, c.distanceIndicator);
    images(speedIndicator, c.speedIndicator);
    images(exploreIndicator, c.exploreIndicator);
    // Fills slots 0 to 2 of both kinds; stored entries past the third are not read.
    for (std::size_t i = 0; i < 3; ++i) {
      // A list may be shorter than three: with two labels stored, slot 2 gets a default Ref
      // instead of reading past the end.
      const auto at = [i](const std::vector<Ref>& v) { return i < v.size() ? v[i] : Ref{}; };
      c.actions[i] = {Linked<Image>(l, at(actionBacks)), Linked<Image>(l, at(actionIcons)), Linked<Label>(l, at(actionLabels)),
                      Linked<Button>(l, at(actionButtons))};
      // No buttons are stored for abilities, so the last member of the slot is null.
      c.abilities[i] = {Linked<Image>(l, at(abilityBacks)), Linked<Image>(l, at(abilityIcons)), Linked<Label>(l, at(abilityLabels)), nullptr};
    }
  }
  template <class V>
  static void Reflect(V& v) {
    // The members below are outside the link list, so each must be named here as well as used in
    // Connect.
    ReflectLinks(v);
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
// The quoted name puts this record under Ui, while the cards and items above are under ActionsBar;
// neither mentions the Data namespace the classes live in.
TORVANE_RECORD(UnitBarViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.UnitBarViewData", "Torvane.Client");

TORVANE_LINK_RECORD(UnitWorldMenuData, UnitWorldMenu, TORVANE_UNIT_WORLD_MENU_LINKS,
                    "Torvane.Quarn.Game.Ui.UnitWorldMenuData", "Torvane.Client");

TORVANE_LINK_RECORD(WorldMenuData, WorldMenu, TORVANE_WORLD_MENU_LINKS,
                    "Torvane.Quarn.Game.Ui.WorldMenuData", "Torvane.Client");

TORVANE_LINK_RECORD(ActionsBarUnitInfoViewData, AB::ActionsBarUnitInfoView, TORVANE_ACTIONS_BAR_UNIT_INFO_VIEW_LINKS,
                    "Torvane.Quarn.Game.ActionsBar.ActionsBarUnitInfoViewData", "Torvane.Client");

TORVANE_LINK_RECORD(UserActionViewData, UserActionView, TORVANE_USER_ACTION_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.UserActionViewData", "Torvane.Client");

// By hand: the holder and the item template are the list adapter's own members (Holder, ViewPrefab).
class UserActionsScrollViewData : public T::ComponentRecord<UserActionsScrollViewData, UserActionsScrollView> {
 public:
  using Self = UserActionsScrollViewData;
  // Names a scene object, although the adapter wants that object's transform; Connect makes the
  // step between them.
  Ref holder;
  std::string viewPrefab;
  void Connect(UserActionsScrollView& c, const T::TemplateLinks& l) const {
    // The object is tested before its transform is taken; if the reference does not resolve,
    // Holder keeps its earlier value.
    if (auto* o = Linked<Platform::SceneObject>(l, holder)) c.Holder = &o->GetTransform();
    // Comes from the same store as the bar's item templates.
    if (!viewPrefab.empty()) c.ViewPrefab = Common::Quarn::Generic::ItemTemplates().Load(viewPrefab);
  }
  template <class V>
  static void Reflect(V& v) {
    // There is no ReflectLinks call because this record has no link list; both fields are named by
    // hand.
    TORVANE_HUD_FIELD(holder);
    TORVANE_HUD_FIELD(viewPrefab);
  }
};
TORVANE_RECORD(UserActionsScrollViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.UserActionsScrollViewData", "Torvane.Client");

#undef TORVANE_HUD_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
