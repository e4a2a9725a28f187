/*
 * Declares the records that carry links and tuning values from stored templates into the HUD's
 * live components. In a record written out by hand, Apply copies the plain values, Connect passes
 * on the template's links, and Reflect shows the fields to a visitor by name. Views that need
 * links alone get their record from a single macro line, and list views take theirs from a shared
 * generic base. A new value has to be added in three places: the member with its default, Reflect
 * so that the visitor sees it, and Apply so that the component receives it.
 */
#pragma once
// The stored forms of the HUD's views: each names the objects of its template that the view
// links to (by path; the view's component is looked up on that object when it is connected),
// most of them made from their view's link list (TORVANE_<VIEW>_LINKS beside the view).
#include <memory>
#include <string>
#include <vector>

#include "game_icons/IconsHolder.h"
#include "match_hud/HudRecord.h"
#include "match_hud/IncomeFly.h"
#include "match_hud/GameUiView.h"
#include "match_hud/GameViewController.h"
#include "match_hud/PhaseLine.h"
#include "match_hud/PhaseLineItem.h"
#include "match_hud/RewardFly.h"
#include "match_hud/RaidLootRewardAnimationView.h"
#include "match_hud/TokenRewardAnimationView.h"
#include "match_hud/WaitingView.h"
#include "match_hud/overlays/CityMessagesViews.h"
#include "match_hud/overlays/UnitEmojiViews.h"
#include "match_hud/overlays/FpsView.h"
#include "match_hud/overlays/SelectedDebugIndicator.h"
#include "match_hud/toasts/UnitToastsView.h"
#include "match_hud/actions/ActionsBarView.h"
#include "match_hud/actions/UnitBar.h"
#include "match_hud/actions/UnitWorldMenu.h"
#include "match_hud/actions/WorldMenu.h"
#include "match_hud/city/CityIndicatorsView.h"
#include "match_hud/city/CityMenu.h"
#include "match_hud/city/CityMenuView.h"
#include "match_hud/units/SelectedUnit.h"
#include "match_hud/actions/SelectedObject.h"
#include "match_hud/city/CityNotifications.h"
#include "platform/SceneObject.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/CanvasGroupData.h"
#include "platform_templates/ComponentData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "platform_templates/StoredValues.h"
#include "platform_ui/CanvasScaler.h"
#include "platform_templates/TemplateReference.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/templates/ToolkitData.h"
#include "match_hud/BattleFooterView.h"
#include "match_hud/ChargesPerRound.h"
#include "match_hud/EconomyParametersView.h"
#include "match_hud/EndingPhaseAnimationView.h"
#include "match_hud/NewTurnPopup.h"
#include "match_hud/NotificationItemView.h"
#include "match_hud/NotificationsScrollView.h"
#include "match_hud/NotificationsView.h"
#include "match_hud/PhaseButtonView.h"
#include "match_hud/PlayerStatusView.h"
#include "match_hud/PlayersStatusListView.h"
#include "match_hud/RailsChainView.h"
#include "match_hud/RailsCityEnergyBar.h"
#include "match_hud/RailsCityView.h"
#include "match_hud/RailsPhaseIconView.h"
#include "match_hud/RailsSkipUnitButton.h"
#include "match_hud/RailsUnitView.h"
#include "match_hud/RailsView.h"
#include "match_hud/SwitchPhaseView.h"
#include "match_hud/TurnTimerView.h"

namespace Torvane::Quarn::Game::Ui::Data {

// The stored key is the member's own spelling: TORVANE_HUD_FIELD(coinSize) becomes
// v.Field("coinSize", &Self::coinSize). Renaming a member therefore renames its key too. The macro
// needs a visitor called v and a Self alias in scope, and is undefined again at the end of the
// namespace.
#define TORVANE_HUD_FIELD(Name) v.Field(#Name, &Self::Name)

// A root canvas's scaler: the HUD is laid out for its reference resolution and scaled to the
// window.
class CanvasScalerData : public T::ComponentRecord<CanvasScalerData, Platform::UI::CanvasScaler> {
 public:
  using Self = CanvasScalerData;
  // Used when no stored value replaces it, so an untouched record lays the canvas out for 800 by
  // 600.
  T::StoredVector2 ReferenceResolution{800, 600};
  float MatchWidthOrHeight = 0;
  void Apply(Platform::UI::CanvasScaler& c) const {
    // The record holds a storable form of the vector; Get converts it to the value that the scaler
    // works with.
    c.ReferenceResolution = ReferenceResolution.Get();
    c.MatchWidthOrHeight = MatchWidthOrHeight;
  }
  // Static, because it passes member pointers rather than values; the visitor brings the record
  // they are applied to. This record has no links, so it has neither Connect nor a ReflectLinks
  // call.
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(ReferenceResolution);
    TORVANE_HUD_FIELD(MatchWidthOrHeight);
  }
};
// The quoted name is written by hand, so renaming or moving the C++ class does not change it.
TORVANE_RECORD(CanvasScalerData, T::ComponentData, "Torvane.Quarn.Game.Ui.CanvasScalerData", "Torvane.Client");

// The macro declares the whole record from the same list that gives the view its members, so a
// link added to the list reaches both. Here gameUiView is a plain entry, while the toasts, emojis
// and city messages are Optional.
TORVANE_LINK_RECORD(GameViewControllerData, GameViewController, TORVANE_GAME_VIEW_CONTROLLER_LINKS,
                    "Torvane.Quarn.Game.Ui.GameViewControllerData", "Torvane.Client");

// In this list turnValue, totalTurnsLabel, phaseButtonView and railsBar are plain entries and the
// rest are Optional, so a HUD template may leave out most of its parts.
TORVANE_LINK_RECORD(GameUiViewData, GameUiView, TORVANE_GAME_UI_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.GameUiViewData", "Torvane.Client");

class GameUiViewAnimationControllerData : public T::ComponentRecord<GameUiViewAnimationControllerData, GameUiViewAnimationController> {
 public:
  using Self = GameUiViewAnimationControllerData;
  // Supplies the link fields together with the ConnectLinks and ReflectLinks that Connect and
  // Reflect call below. The hand-written records use it because a plain link record has no room
  // for extra values.
  TORVANE_RECORD_LINKS(GameUiViewAnimationControllerData, TORVANE_GAME_UI_VIEW_ANIMATION_CONTROLLER_LINKS)
  float coinSize = 50, tokenSize = 50;
  // Kept as one value per axis so that each can be tuned alone; both start at 200.
  int xAxisDeviationRange = 200, yAxisDeviationRange = 200;
  // Const, and it copies by value, so one record can set up several components without being
  // changed itself.
  void Apply(GameUiViewAnimationController& c) const {
    c.coinSize = coinSize;
    c.tokenSize = tokenSize;
    c.xAxisDeviationRange = xAxisDeviationRange;
    c.yAxisDeviationRange = yAxisDeviationRange;
  }
  void Connect(GameUiViewAnimationController& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    // The links are shown to the visitor ahead of the plain values. The other records here that
    // mix the two begin the same way, so keep new values after this call.
    ReflectLinks(v);
    TORVANE_HUD_FIELD(coinSize);
    TORVANE_HUD_FIELD(tokenSize);
    TORVANE_HUD_FIELD(xAxisDeviationRange);
    TORVANE_HUD_FIELD(yAxisDeviationRange);
  }
};
TORVANE_RECORD(GameUiViewAnimationControllerData, T::ComponentData, "Torvane.Quarn.Game.Ui.GameUiViewAnimationControllerData", "Torvane.Client");

// An item of the phase line has no tuning values of its own; the numbers for the line sit in the
// transition view's record below.
TORVANE_LINK_RECORD(PhaseLineItemData, PhaseLineItem, TORVANE_PHASE_LINE_ITEM_LINKS,
                    "Torvane.Quarn.Game.Ui.PhaseLineItemData", "Torvane.Client");

class PhaseLineTransitionViewData : public T::ComponentRecord<PhaseLineTransitionViewData, PhaseLineTransitionView> {
 public:
  using Self = PhaseLineTransitionViewData;
  TORVANE_RECORD_LINKS(PhaseLineTransitionViewData, TORVANE_PHASE_LINE_TRANSITION_VIEW_LINKS)
  float positionUpIcon = 23, fadeUpBackgroundAlpha = 1;
  // Both values are plain copies, so the component keeps the 23 and 1 given above unless the
  // stored record holds others.
  void Apply(PhaseLineTransitionView& c) const {
    c.positionUpIcon = positionUpIcon;
    c.fadeUpBackgroundAlpha = fadeUpBackgroundAlpha;
  }
  void Connect(PhaseLineTransitionView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_HUD_FIELD(positionUpIcon);
    TORVANE_HUD_FIELD(fadeUpBackgroundAlpha);
  }
};
TORVANE_RECORD(PhaseLineTransitionViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.PhaseLineTransitionViewData", "Torvane.Client");

class TokenRewardAnimationViewData : public T::ComponentRecord<TokenRewardAnimationViewData, TokenRewardAnimationView> {
 public:
  using Self = TokenRewardAnimationViewData;
  // The same shape as the raid loot record that follows, with the same defaults of 4 for
  // curveFactor and 40 for iconSize. The two are separate members, so changing one animation
  // leaves the other as it is.
  TORVANE_RECORD_LINKS(TokenRewardAnimationViewData, TORVANE_TOKEN_REWARD_ANIMATION_VIEW_LINKS)
  float curveFactor = 4, iconSize = 40;
  void Apply(TokenRewardAnimationView& c) const {
    c.curveFactor = curveFactor;
    c.iconSize = iconSize;
  }
  void Connect(TokenRewardAnimationView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_HUD_FIELD(curveFactor);
    TORVANE_HUD_FIELD(iconSize);
  }
};
TORVANE_RECORD(TokenRewardAnimationViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.TokenRewardAnimationViewData", "Torvane.Client");

class RaidLootRewardAnimationViewData : public T::ComponentRecord<RaidLootRewardAnimationViewData, RaidLootRewardAnimationView> {
 public:
  using Self = RaidLootRewardAnimationViewData;
  TORVANE_RECORD_LINKS(RaidLootRewardAnimationViewData, TORVANE_RAID_LOOT_REWARD_ANIMATION_VIEW_LINKS)
  float curveFactor = 4, movingTimeFromScreenMiddle = 2, delayBetweenEffects = 0.3f, iconSize = 40;
  // Counts, held in a fixed-width integer so that the stored size does not depend on the platform.
  std::int32_t numberOfSacks = 3, numberOfJumps = 1;
  std::string sackEffect;
  void Apply(RaidLootRewardAnimationView& c) const {
    // The record stores the sprite's name as text and looks it up here; the component gets the
    // result of the lookup and not the name.
    c.sackEffect = IconSprite(sackEffect);
    c.curveFactor = curveFactor;
    c.movingTimeFromScreenMiddle = movingTimeFromScreenMiddle;
    c.delayBetweenEffects = delayBetweenEffects;
    c.iconSize = iconSize;
    c.numberOfSacks = numberOfSacks;
    c.numberOfJumps = numberOfJumps;
  }
  void Connect(RaidLootRewardAnimationView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    // The visiting order differs from the order of declaration: the two counts come between
    // movingTimeFromScreenMiddle and delayBetweenEffects. Go by this list, and not by the members,
    // when the order of fields matters.
    TORVANE_HUD_FIELD(curveFactor);
    TORVANE_HUD_FIELD(movingTimeFromScreenMiddle);
    TORVANE_HUD_FIELD(numberOfSacks);
    TORVANE_HUD_FIELD(numberOfJumps);
    TORVANE_HUD_FIELD(delayBetweenEffects);
    TORVANE_HUD_FIELD(iconSize);
    TORVANE_HUD_FIELD(sackEffect);
  }
};
TORVANE_RECORD(RaidLootRewardAnimationViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.RaidLootRewardAnimationViewData", "Torvane.Client");

TORVANE_LINK_RECORD(PhaseButtonViewData, PhaseButtonView, TORVANE_PHASE_BUTTON_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.PhaseButtonViewData", "Torvane.Client");

TORVANE_LINK_RECORD(EndingPhaseAnimationViewData, EndingPhaseAnimationView, TORVANE_ENDING_PHASE_ANIMATION_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.EndingPhaseAnimationViewData", "Torvane.Client");

TORVANE_LINK_RECORD(TurnTimerViewData, TurnTimerView, TORVANE_TURN_TIMER_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.TurnTimerViewData", "Torvane.Client");

TORVANE_LINK_RECORD(SwitchPhaseViewData, SwitchPhaseView, TORVANE_SWITCH_PHASE_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.SwitchPhaseViewData", "Torvane.Client");

TORVANE_LINK_RECORD(ChargesPerRoundData, ChargesPerRound, TORVANE_CHARGES_PER_ROUND_LINKS,
                    "Torvane.Quarn.Game.Ui.ChargesPerRoundData", "Torvane.Client");

TORVANE_LINK_RECORD(EconomyParametersViewData, EconomyParametersView, TORVANE_ECONOMY_PARAMETERS_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.EconomyParametersViewData", "Torvane.Client");

TORVANE_LINK_RECORD(PlayerStatusViewData, PlayerStatusView, TORVANE_PLAYER_STATUS_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.PlayerStatusViewData", "Torvane.Client");

// The body is empty because the generic list record does the work. The class exists to give this
// list its own type, which the line below can name.
class PlayersStatusListViewData : public Common::Quarn::Generic::ListViewRecord<PlayersStatusListViewData, PlayersStatusListView> {};
TORVANE_RECORD(PlayersStatusListViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.PlayersStatusListViewData", "Torvane.Client");

TORVANE_LINK_RECORD(NewTurnPopupData, NewTurnPopup, TORVANE_NEW_TURN_POPUP_LINKS,
                    "Torvane.Quarn.Game.Ui.NewTurnPopupData", "Torvane.Client");

class RailsPhaseIconViewData : public T::ComponentRecord<RailsPhaseIconViewData, RailsBar::RailsPhaseIconView> {
 public:
  using Self = RailsPhaseIconViewData;
  TORVANE_RECORD_LINKS(RailsPhaseIconViewData, TORVANE_RAILS_PHASE_ICON_VIEW_LINKS)
  std::int32_t state = 4;
  // Two widths for the one icon, 125 for the normal state and 750 for the phase state, both handed
  // over so that the view can move between them.
  float normalStateWidth = 125, phaseStateWidth = 750, moveXPosEnd = 67;
  void Apply(RailsBar::RailsPhaseIconView& c) const {
    // The state is stored as a bare number, 4 by default, and becomes a CorePlayState here. It
    // must be a number which that enum defines, and renumbering the enum would change the meaning
    // of values already stored.
    c.state = static_cast<CorePlayState>(state);
    c.normalStateWidth = normalStateWidth;
    c.phaseStateWidth = phaseStateWidth;
    c.moveXPosEnd = moveXPosEnd;
  }
  void Connect(RailsBar::RailsPhaseIconView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_HUD_FIELD(state);
    TORVANE_HUD_FIELD(normalStateWidth);
    TORVANE_HUD_FIELD(phaseStateWidth);
    TORVANE_HUD_FIELD(moveXPosEnd);
  }
};
// The quoted name puts this record under RailsBar although the class itself lives in Ui::Data, so
// the stored name cannot be worked out from the C++ namespace. The other rails records do the
// same.
TORVANE_RECORD(RailsPhaseIconViewData, T::ComponentData, "Torvane.Quarn.Game.RailsBar.RailsPhaseIconViewData", "Torvane.Client");

// A rails item's stored form: the shared item links, its widths, then the links of its own kind
// (D's list; the stored order).
template <class D, class View>
class RailsItemRecord : public T::ComponentRecord<D, View> {
 public:
  // The links shared by rails items belong to this base, and D adds a second set with the same
  // macro. Both sets then have functions of the same names, which is why the calls below say whose
  // they mean.
  TORVANE_RECORD_LINKS(RailsItemRecord, TORVANE_RAILS_ANIMATION_VIEW_LINKS)
  float mainWidth = 216, contentDistanceMove = 250;
  void Apply(View& c) const {
    c.mainWidth = mainWidth;
    c.contentDistanceMove = contentDistanceMove;
  }
  void Connect(View& c, const T::TemplateLinks& l) const {
    // Two passes: the shared links by the qualified name, then D's own through the cast. D must
    // declare its own link list; otherwise the second call would find this base's ConnectLinks by
    // inheritance and connect the shared links twice.
    RailsItemRecord::ConnectLinks(c, l);
    static_cast<const D&>(*this).ConnectLinks(c, l);
  }
  template <class Visitor>
  static void Reflect(Visitor& v) {
    // For RailsUnitViewData the visitor sees the shared links, then mainWidth and
    // contentDistanceMove, then the unit view's links.
    RailsItemRecord::ReflectLinks(v);
    // Written out in full because this template has no Self alias for the field macro. The member
    // pointers belong to the base and not to D, so a visitor has to accept pointers to inherited
    // members.
    v.Field("mainWidth", &RailsItemRecord::mainWidth);
    v.Field("contentDistanceMove", &RailsItemRecord::contentDistanceMove);
    D::ReflectLinks(v);
  }
};
// Apply, Connect and Reflect are inherited, so the unit item declares just its own links and
// starts from the base's widths of 216 and 250.
class RailsUnitViewData : public RailsItemRecord<RailsUnitViewData, RailsBar::RailsUnitView> {
 public:
  TORVANE_RECORD_LINKS(RailsUnitViewData, TORVANE_RAILS_UNIT_VIEW_LINKS)
};
TORVANE_RECORD(RailsUnitViewData, T::ComponentData, "Torvane.Quarn.Game.RailsBar.RailsUnitViewData", "Torvane.Client");
// The energy bar is not built on RailsItemRecord, so it has no widths of its own to store.
TORVANE_LINK_RECORD(RailsCityEnergyBarData, RailsBar::RailsCityEnergyBar, TORVANE_RAILS_CITY_ENERGY_BAR_LINKS,
                    "Torvane.Quarn.Game.RailsBar.RailsCityEnergyBarData", "Torvane.Client");
// Built like the unit item. The widths are members of each record, so cities can be given other
// values than units.
class RailsCityViewData : public RailsItemRecord<RailsCityViewData, RailsBar::RailsCityView> {
 public:
  TORVANE_RECORD_LINKS(RailsCityViewData, TORVANE_RAILS_CITY_VIEW_LINKS)
};
TORVANE_RECORD(RailsCityViewData, T::ComponentData, "Torvane.Quarn.Game.RailsBar.RailsCityViewData", "Torvane.Client");
// Units and cities each have a list record of their own type, because each list names a different
// view.
class RailsUnitsViewData : public Common::Quarn::Generic::ListViewRecord<RailsUnitsViewData, RailsBar::RailsUnitsView> {};
TORVANE_RECORD(RailsUnitsViewData, T::ComponentData, "Torvane.Quarn.Game.RailsBar.RailsUnitsViewData", "Torvane.Client");
class RailsCitiesViewData : public Common::Quarn::Generic::ListViewRecord<RailsCitiesViewData, RailsBar::RailsCitiesView> {};
TORVANE_RECORD(RailsCitiesViewData, T::ComponentData, "Torvane.Quarn.Game.RailsBar.RailsCitiesViewData", "Torvane.Client");

class WaitingViewData : public T::ComponentRecord<WaitingViewData, WaitingView> {
 public:
  using Self = WaitingViewData;
  TORVANE_RECORD_LINKS(WaitingViewData, TORVANE_WAITING_VIEW_LINKS)
  float fadeMainContainerTime = 0.3f, fadeLabelInTime = 0.6f, fadeLabelOutTime = 0.6f;
  void Apply(WaitingView& c) const {
    c.fadeMainContainerTime = fadeMainContainerTime;
    c.fadeLabelInTime = fadeLabelInTime;
    c.fadeLabelOutTime = fadeLabelOutTime;
  }
  void Connect(WaitingView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_HUD_FIELD(fadeMainContainerTime);
    TORVANE_HUD_FIELD(fadeLabelInTime);
    TORVANE_HUD_FIELD(fadeLabelOutTime);
  }
};
TORVANE_RECORD(WaitingViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.WaitingViewData", "Torvane.Client");

TORVANE_LINK_RECORD(RailsViewData, RailsBar::RailsView, TORVANE_RAILS_VIEW_LINKS,
                    "Torvane.Quarn.Game.RailsBar.RailsViewData", "Torvane.Client");

class RailsSkipUnitButtonData : public T::ComponentRecord<RailsSkipUnitButtonData, RailsBar::RailsSkipUnitButton> {
 public:
  using Self = RailsSkipUnitButtonData;
  TORVANE_RECORD_LINKS(RailsSkipUnitButtonData, TORVANE_RAILS_SKIP_UNIT_BUTTON_LINKS)
  float TransitionDistance = 200;
  // The member is spelled with a capital in the record and in the component, and the stored key
  // follows that spelling.
  void Apply(RailsBar::RailsSkipUnitButton& c) const { c.TransitionDistance = TransitionDistance; }
  void Connect(RailsBar::RailsSkipUnitButton& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_HUD_FIELD(TransitionDistance);
  }
};
TORVANE_RECORD(RailsSkipUnitButtonData, T::ComponentData, "Torvane.Quarn.Game.RailsBar.RailsSkipUnitButtonData", "Torvane.Client");

TORVANE_LINK_RECORD(BattleFooterViewData, BattleFooterView, TORVANE_BATTLE_FOOTER_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.BattleFooterViewData", "Torvane.Client");

// The item's links and its pictures by sprite name (each drawn at the icons' size).
class NotificationItemViewData : public T::ComponentRecord<NotificationItemViewData, NotificationItemView> {
 public:
  using Self = NotificationItemViewData;
  TORVANE_RECORD_LINKS(NotificationItemViewData, TORVANE_NOTIFICATION_ITEM_VIEW_LINKS)
  std::string levelUpCityIcon, availableCityCaptureIcon, lostCityIcon, inspirationIcon, cityPillagedIcon;
  // Backgrounds are stored by name like the icons above and go through the same IconSprite lookup
  // in Apply.
  std::string redBg, greenBg, blueBg;
  // Resolves the eight names at once, so changing a name in the record afterwards has no effect on
  // a component until Apply runs on it again.
  void Apply(NotificationItemView& c) const {
    c.levelUpCityIcon = IconSprite(levelUpCityIcon);
    c.availableCityCaptureIcon = IconSprite(availableCityCaptureIcon);
    c.lostCityIcon = IconSprite(lostCityIcon);
    c.inspirationIcon = IconSprite(inspirationIcon);
    c.cityPillagedIcon = IconSprite(cityPillagedIcon);
    c.redBg = IconSprite(redBg);
    c.greenBg = IconSprite(greenBg);
    c.blueBg = IconSprite(blueBg);
  }
  void Connect(NotificationItemView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    // A new picture needs a line here as well as in Apply; without this one the visitor would not
    // see its name and the lookup would run on the default string.
    TORVANE_HUD_FIELD(levelUpCityIcon);
    TORVANE_HUD_FIELD(availableCityCaptureIcon);
    TORVANE_HUD_FIELD(lostCityIcon);
    TORVANE_HUD_FIELD(inspirationIcon);
    TORVANE_HUD_FIELD(cityPillagedIcon);
    TORVANE_HUD_FIELD(redBg);
    TORVANE_HUD_FIELD(greenBg);
    TORVANE_HUD_FIELD(blueBg);
  }
};
TORVANE_RECORD(NotificationItemViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.NotificationItemViewData", "Torvane.Client");
// The list and its entries are stored apart: this record covers the scroll view, and
// NotificationItemViewData covers the links and pictures of an item.
class NotificationsScrollViewData
    : public Common::Quarn::Generic::ListViewRecord<NotificationsScrollViewData, NotificationsScrollView> {};
TORVANE_RECORD(NotificationsScrollViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.NotificationsScrollViewData", "Torvane.Client");

TORVANE_LINK_RECORD(NotificationsViewData, NotificationsView, TORVANE_NOTIFICATIONS_VIEW_LINKS,
                    "Torvane.Quarn.Game.Ui.NotificationsViewData", "Torvane.Client");

// The developer labels: each links its own label.
TORVANE_LINK_RECORD(FpsViewData, FpsView, TORVANE_FPS_VIEW_LINKS, "Torvane.Quarn.Game.Ui.FpsViewData", "Torvane.Client");

// Links alone, like the label record above it, so there are no values to tune.
TORVANE_LINK_RECORD(SelectedDebugIndicatorData, SelectedDebugIndicator, TORVANE_SELECTED_DEBUG_INDICATOR_LINKS,
                    "Torvane.Quarn.Game.Ui.SelectedDebugIndicatorData", "Torvane.Client");

#undef TORVANE_HUD_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
