#pragma once
// The stored forms of the HUD's views: each names the objects of its template that the view
// links to (by path; the view's component is looked up on that object when it is connected).
#include <string>
#include <vector>

#include "match_hud/IncomeFly.h"
#include "match_hud/GameUiView.h"
#include "match_hud/GameViewController.h"
#include "match_hud/PhaseLine.h"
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

namespace T = Torvane::Platform::Templates;
using Ref = T::TemplateReference;

// The component C on the object a reference names (null when empty or absent).
template <class C>
C* Linked(const T::TemplateLinks& links, const Ref& r) {
  auto* o = links.Object(r);
  return o != nullptr ? o->GetComponent<C>() : nullptr;
}
inline Platform::SceneObject* LinkedObject(const T::TemplateLinks& links, const Ref& r) { return links.Object(r); }

#define TORVANE_HUD_FIELD(Name) v.Field(#Name, &Self::Name)

// A root canvas's scaler: the HUD is laid out for its reference resolution and scaled to the
// window.
class CanvasScalerData : public T::ComponentRecord<CanvasScalerData, Platform::UI::CanvasScaler> {
 public:
  using Self = CanvasScalerData;
  T::StoredVector2 ReferenceResolution{800, 600};
  float MatchWidthOrHeight = 0;
  void Apply(Platform::UI::CanvasScaler& c) const {
    c.ReferenceResolution = ReferenceResolution.Get();
    c.MatchWidthOrHeight = MatchWidthOrHeight;
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(ReferenceResolution);
    TORVANE_HUD_FIELD(MatchWidthOrHeight);
  }
};
TORVANE_RECORD(CanvasScalerData, T::ComponentData, "Torvane.Quarn.Game.Ui.CanvasScalerData", "Torvane.Client");

class GameViewControllerData : public T::ComponentRecord<GameViewControllerData, GameViewController> {
 public:
  using Self = GameViewControllerData;
  Ref gameUiView, unitToasts, unitEmojis, cityMessages;
  void Connect(GameViewController& c, const T::TemplateLinks& l) const {
    c.gameUiView = Linked<GameUiView>(l, gameUiView);
    c.unitToasts = Linked<UnitToastsView>(l, unitToasts);
    c.unitEmojis = Linked<UnitEmojiViews>(l, unitEmojis);
    c.cityMessages = Linked<CityMessagesViews>(l, cityMessages);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(gameUiView);
    TORVANE_HUD_FIELD(unitToasts);
    TORVANE_HUD_FIELD(unitEmojis);
    TORVANE_HUD_FIELD(cityMessages);
  }
};
TORVANE_RECORD(GameViewControllerData, T::ComponentData, "Torvane.Quarn.Game.Ui.GameViewControllerData", "Torvane.Client");

class GameUiViewData : public T::ComponentRecord<GameUiViewData, GameUiView> {
 public:
  using Self = GameUiViewData;
  Ref settingsButton, endingPhaseAnimationView, economyParametersView, playersStatusListView, playersStatusListObject,
      switchPhaseView, turnValue, totalTurnsLabel, cheatGameButton, autoBattleWin, autoBattleLose, phaseButtonView, railsBar,
      turnTimer, railsSkipButton, chargesPerRound, notificationsView, battleFooterView, actionsBarView, unitBarView, cityIndicatorsView, cityNotifications, unitWorldMenu, cityMenuView, selectedUnitView,
      techTreeButton, animationController, phaseLineView, tokenRewards, worldMenu, raidLoot;
  Ref selectedObjectInfoView, fpsView, selectedDebugIndicator;
  void Connect(GameUiView& c, const T::TemplateLinks& l) const {
    c.fpsView = Linked<FpsView>(l, fpsView);
    c.selectedDebugIndicator = Linked<SelectedDebugIndicator>(l, selectedDebugIndicator);
    c.selectedObjectInfoView = Linked<SelectedObjectInfoView>(l, selectedObjectInfoView);
    c.settingsButton = Linked<Platform::UI::Button>(l, settingsButton);
    c.endingPhaseAnimationView = Linked<EndingPhaseAnimationView>(l, endingPhaseAnimationView);
    c.economyParametersView = Linked<EconomyParametersView>(l, economyParametersView);
    c.playersStatusListView = Linked<PlayersStatusListView>(l, playersStatusListView);
    c.playersStatusListObject = LinkedObject(l, playersStatusListObject);
    c.switchPhaseView = Linked<SwitchPhaseView>(l, switchPhaseView);
    c.turnValue = Linked<Platform::UI::Label>(l, turnValue);
    c.totalTurnsLabel = Linked<Platform::UI::Label>(l, totalTurnsLabel);
    c.cheatGameButton = Linked<Platform::UI::Button>(l, cheatGameButton);
    c.autoBattleWin = Linked<Platform::UI::Button>(l, autoBattleWin);
    c.autoBattleLose = Linked<Platform::UI::Button>(l, autoBattleLose);
    c.phaseButtonView = Linked<PhaseButtonView>(l, phaseButtonView);
    c.railsBar = Linked<RailsBar::RailsView>(l, railsBar);
    c.turnTimer = Linked<TurnTimerView>(l, turnTimer);
    c.railsSkipButton = Linked<RailsBar::RailsSkipUnitButton>(l, railsSkipButton);
    c.chargesPerRound = Linked<ChargesPerRound>(l, chargesPerRound);
    c.notificationsView = Linked<NotificationsView>(l, notificationsView);
    c.battleFooterView = Linked<BattleFooterView>(l, battleFooterView);
    c.actionsBarView = Linked<ActionsBar::ActionsBarView>(l, actionsBarView);
    c.unitBarView = Linked<UnitBarView>(l, unitBarView);
    c.cityIndicatorsView = Linked<CityIndicatorsView>(l, cityIndicatorsView);
    c.cityNotifications = Linked<CitiesLevelUpRewardNotifications>(l, cityNotifications);
    c.unitWorldMenu = Linked<UnitWorldMenu>(l, unitWorldMenu);
    c.cityMenuView = Linked<CityMenuView>(l, cityMenuView);
    c.selectedUnitView = Linked<SelectedUnitView>(l, selectedUnitView);
    c.techTreeButton = Linked<HudView>(l, techTreeButton);
    c.animationController = Linked<GameUiViewAnimationController>(l, animationController);
    c.phaseLineView = Linked<PhaseLineTransitionView>(l, phaseLineView);
    c.tokenRewards = Linked<TokenRewardAnimationView>(l, tokenRewards);
    c.worldMenu = Linked<WorldMenu>(l, worldMenu);
    c.raidLoot = Linked<RaidLootRewardAnimationView>(l, raidLoot);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(settingsButton);
    TORVANE_HUD_FIELD(endingPhaseAnimationView);
    TORVANE_HUD_FIELD(economyParametersView);
    TORVANE_HUD_FIELD(playersStatusListView);
    TORVANE_HUD_FIELD(playersStatusListObject);
    TORVANE_HUD_FIELD(switchPhaseView);
    TORVANE_HUD_FIELD(turnValue);
    TORVANE_HUD_FIELD(totalTurnsLabel);
    TORVANE_HUD_FIELD(cheatGameButton);
    TORVANE_HUD_FIELD(autoBattleWin);
    TORVANE_HUD_FIELD(autoBattleLose);
    TORVANE_HUD_FIELD(phaseButtonView);
    TORVANE_HUD_FIELD(railsBar);
    TORVANE_HUD_FIELD(turnTimer);
    TORVANE_HUD_FIELD(railsSkipButton);
    TORVANE_HUD_FIELD(chargesPerRound);
    TORVANE_HUD_FIELD(notificationsView);
    TORVANE_HUD_FIELD(battleFooterView);
    TORVANE_HUD_FIELD(actionsBarView);
    TORVANE_HUD_FIELD(unitBarView);
    TORVANE_HUD_FIELD(cityIndicatorsView);
    TORVANE_HUD_FIELD(cityNotifications);
    TORVANE_HUD_FIELD(unitWorldMenu);
    TORVANE_HUD_FIELD(cityMenuView);
    TORVANE_HUD_FIELD(selectedUnitView);
    TORVANE_HUD_FIELD(selectedObjectInfoView);
    TORVANE_HUD_FIELD(techTreeButton);
    TORVANE_HUD_FIELD(animationController);
    TORVANE_HUD_FIELD(phaseLineView);
    TORVANE_HUD_FIELD(tokenRewards);
    TORVANE_HUD_FIELD(worldMenu);
    TORVANE_HUD_FIELD(raidLoot);
    TORVANE_HUD_FIELD(fpsView);
    TORVANE_HUD_FIELD(selectedDebugIndicator);
  }
};
TORVANE_RECORD(GameUiViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.GameUiViewData", "Torvane.Client");

class GameUiViewAnimationControllerData : public T::ComponentRecord<GameUiViewAnimationControllerData, GameUiViewAnimationController> {
 public:
  using Self = GameUiViewAnimationControllerData;
  Ref gameUiEffectsRoot, economyParametersView;
  float coinSize = 50, tokenSize = 50;
  int xAxisDeviationRange = 200, yAxisDeviationRange = 200;
  void Apply(GameUiViewAnimationController& c) const {
    c.coinSize = coinSize;
    c.tokenSize = tokenSize;
    c.xAxisDeviationRange = xAxisDeviationRange;
    c.yAxisDeviationRange = yAxisDeviationRange;
  }
  void Connect(GameUiViewAnimationController& c, const T::TemplateLinks& l) const {
    c.gameUiEffectsRoot = LinkedObject(l, gameUiEffectsRoot);
    c.economyParametersView = Linked<EconomyParametersView>(l, economyParametersView);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(gameUiEffectsRoot);
    TORVANE_HUD_FIELD(economyParametersView);
    TORVANE_HUD_FIELD(coinSize);
    TORVANE_HUD_FIELD(tokenSize);
    TORVANE_HUD_FIELD(xAxisDeviationRange);
    TORVANE_HUD_FIELD(yAxisDeviationRange);
  }
};
TORVANE_RECORD(GameUiViewAnimationControllerData, T::ComponentData, "Torvane.Quarn.Game.Ui.GameUiViewAnimationControllerData", "Torvane.Client");

class PhaseLineItemData : public T::ComponentRecord<PhaseLineItemData, PhaseLineItem> {
 public:
  using Self = PhaseLineItemData;
  Ref namePhase, icon, shine;
  void Connect(PhaseLineItem& c, const T::TemplateLinks& l) const {
    c.namePhase = Linked<Platform::UI::Label>(l, namePhase);
    c.icon = Linked<Platform::UI::Label>(l, icon);
    c.shine = Linked<Platform::UI::Image>(l, shine);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(namePhase);
    TORVANE_HUD_FIELD(icon);
    TORVANE_HUD_FIELD(shine);
  }
};
TORVANE_RECORD(PhaseLineItemData, T::ComponentData, "Torvane.Quarn.Game.Ui.PhaseLineItemData", "Torvane.Client");

class PhaseLineTransitionViewData : public T::ComponentRecord<PhaseLineTransitionViewData, PhaseLineTransitionView> {
 public:
  using Self = PhaseLineTransitionViewData;
  std::vector<Ref> phaseList;
  float positionUpIcon = 23, fadeUpBackgroundAlpha = 1;
  void Apply(PhaseLineTransitionView& c) const {
    c.positionUpIcon = positionUpIcon;
    c.fadeUpBackgroundAlpha = fadeUpBackgroundAlpha;
  }
  void Connect(PhaseLineTransitionView& c, const T::TemplateLinks& l) const {
    c.phaseList.clear();
    for (const auto& r : phaseList) c.phaseList.push_back(Linked<PhaseLineItem>(l, r));
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(phaseList);
    TORVANE_HUD_FIELD(positionUpIcon);
    TORVANE_HUD_FIELD(fadeUpBackgroundAlpha);
  }
};
TORVANE_RECORD(PhaseLineTransitionViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.PhaseLineTransitionViewData", "Torvane.Client");

class TokenRewardAnimationViewData : public T::ComponentRecord<TokenRewardAnimationViewData, TokenRewardAnimationView> {
 public:
  using Self = TokenRewardAnimationViewData;
  Ref effectsRoot, indicatorObject, economyParametersView;
  float curveFactor = 4, iconSize = 40;
  void Apply(TokenRewardAnimationView& c) const {
    c.curveFactor = curveFactor;
    c.iconSize = iconSize;
  }
  void Connect(TokenRewardAnimationView& c, const T::TemplateLinks& l) const {
    c.effectsRoot = LinkedObject(l, effectsRoot);
    c.indicatorObject = LinkedObject(l, indicatorObject);
    c.economyParametersView = Linked<EconomyParametersView>(l, economyParametersView);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(effectsRoot);
    TORVANE_HUD_FIELD(indicatorObject);
    TORVANE_HUD_FIELD(economyParametersView);
    TORVANE_HUD_FIELD(curveFactor);
    TORVANE_HUD_FIELD(iconSize);
  }
};
TORVANE_RECORD(TokenRewardAnimationViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.TokenRewardAnimationViewData", "Torvane.Client");

class RaidLootRewardAnimationViewData : public T::ComponentRecord<RaidLootRewardAnimationViewData, RaidLootRewardAnimationView> {
 public:
  using Self = RaidLootRewardAnimationViewData;
  Ref effectsRoot, indicatorObject;
  float curveFactor = 4, movingTimeFromScreenMiddle = 2, delayBetweenEffects = 0.3f, iconSize = 40;
  std::int32_t numberOfSacks = 3, numberOfJumps = 1;
  void Apply(RaidLootRewardAnimationView& c) const {
    c.curveFactor = curveFactor;
    c.movingTimeFromScreenMiddle = movingTimeFromScreenMiddle;
    c.delayBetweenEffects = delayBetweenEffects;
    c.iconSize = iconSize;
    c.numberOfSacks = numberOfSacks;
    c.numberOfJumps = numberOfJumps;
  }
  void Connect(RaidLootRewardAnimationView& c, const T::TemplateLinks& l) const {
    c.effectsRoot = LinkedObject(l, effectsRoot);
    c.indicatorObject = LinkedObject(l, indicatorObject);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(effectsRoot);
    TORVANE_HUD_FIELD(indicatorObject);
    TORVANE_HUD_FIELD(curveFactor);
    TORVANE_HUD_FIELD(movingTimeFromScreenMiddle);
    TORVANE_HUD_FIELD(numberOfSacks);
    TORVANE_HUD_FIELD(numberOfJumps);
    TORVANE_HUD_FIELD(delayBetweenEffects);
    TORVANE_HUD_FIELD(iconSize);
  }
};
TORVANE_RECORD(RaidLootRewardAnimationViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.RaidLootRewardAnimationViewData", "Torvane.Client");

class PhaseButtonViewData : public T::ComponentRecord<PhaseButtonViewData, PhaseButtonView> {
 public:
  using Self = PhaseButtonViewData;
  Ref phaseButton, background, timer, playSign, playIcon, backToPlayIcon, fillImage, waitingText, phaseEndText, grayscalingImage;
  void Connect(PhaseButtonView& c, const T::TemplateLinks& l) const {
    c.phaseButton = Linked<Platform::UI::Button>(l, phaseButton);
    c.background = Linked<Platform::UI::Image>(l, background);
    c.timer = Linked<Platform::UI::Label>(l, timer);
    c.playSign = Linked<Platform::UI::Image>(l, playSign);
    c.playIcon = LinkedObject(l, playIcon);
    c.backToPlayIcon = LinkedObject(l, backToPlayIcon);
    c.fillImage = Linked<Platform::UI::Image>(l, fillImage);
    c.waitingText = Linked<Platform::UI::Label>(l, waitingText);
    c.phaseEndText = Linked<Platform::UI::Label>(l, phaseEndText);
    c.grayscalingImage = LinkedObject(l, grayscalingImage);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(phaseButton);
    TORVANE_HUD_FIELD(background);
    TORVANE_HUD_FIELD(timer);
    TORVANE_HUD_FIELD(playSign);
    TORVANE_HUD_FIELD(playIcon);
    TORVANE_HUD_FIELD(backToPlayIcon);
    TORVANE_HUD_FIELD(fillImage);
    TORVANE_HUD_FIELD(waitingText);
    TORVANE_HUD_FIELD(phaseEndText);
    TORVANE_HUD_FIELD(grayscalingImage);
  }
};
TORVANE_RECORD(PhaseButtonViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.PhaseButtonViewData", "Torvane.Client");

class EndingPhaseAnimationViewData : public T::ComponentRecord<EndingPhaseAnimationViewData, EndingPhaseAnimationView> {
 public:
  using Self = EndingPhaseAnimationViewData;
  Ref overlayImage, countDownLabel, endingLabel;
  void Connect(EndingPhaseAnimationView& c, const T::TemplateLinks& l) const {
    c.overlayImage = Linked<Platform::UI::Image>(l, overlayImage);
    c.countDownLabel = Linked<Platform::UI::Label>(l, countDownLabel);
    c.endingLabel = Linked<Platform::UI::Label>(l, endingLabel);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(overlayImage);
    TORVANE_HUD_FIELD(countDownLabel);
    TORVANE_HUD_FIELD(endingLabel);
  }
};
TORVANE_RECORD(EndingPhaseAnimationViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.EndingPhaseAnimationViewData", "Torvane.Client");

class TurnTimerViewData : public T::ComponentRecord<TurnTimerViewData, TurnTimerView> {
 public:
  using Self = TurnTimerViewData;
  Ref bonusColoredZone, warningColoredZone, activeColoredZone, standByColoredZone, timeValueLabel, bonusIndicator,
      bonusValueLabel, endBonusTimeMarker;
  void Connect(TurnTimerView& c, const T::TemplateLinks& l) const {
    c.bonusColoredZone = Linked<Platform::UI::Image>(l, bonusColoredZone);
    c.warningColoredZone = Linked<Platform::UI::Image>(l, warningColoredZone);
    c.activeColoredZone = Linked<Platform::UI::Image>(l, activeColoredZone);
    c.standByColoredZone = Linked<Platform::UI::Image>(l, standByColoredZone);
    c.timeValueLabel = Linked<Platform::UI::Label>(l, timeValueLabel);
    c.bonusIndicator = LinkedObject(l, bonusIndicator);
    c.bonusValueLabel = Linked<Platform::UI::Label>(l, bonusValueLabel);
    c.endBonusTimeMarker = LinkedObject(l, endBonusTimeMarker);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(bonusColoredZone);
    TORVANE_HUD_FIELD(warningColoredZone);
    TORVANE_HUD_FIELD(activeColoredZone);
    TORVANE_HUD_FIELD(standByColoredZone);
    TORVANE_HUD_FIELD(timeValueLabel);
    TORVANE_HUD_FIELD(bonusIndicator);
    TORVANE_HUD_FIELD(bonusValueLabel);
    TORVANE_HUD_FIELD(endBonusTimeMarker);
  }
};
TORVANE_RECORD(TurnTimerViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.TurnTimerViewData", "Torvane.Client");

class SwitchPhaseViewData : public T::ComponentRecord<SwitchPhaseViewData, SwitchPhaseView> {
 public:
  using Self = SwitchPhaseViewData;
  Ref hightLight, threeStepsLeft, wheel, namePhase;
  void Connect(SwitchPhaseView& c, const T::TemplateLinks& l) const {
    c.hightLight = Linked<Platform::UI::Image>(l, hightLight);
    c.threeStepsLeft = LinkedObject(l, threeStepsLeft);
    if (auto* o = LinkedObject(l, wheel)) c.wheel = &o->GetTransform();
    c.namePhase = Linked<Platform::UI::Label>(l, namePhase);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(hightLight);
    TORVANE_HUD_FIELD(threeStepsLeft);
    TORVANE_HUD_FIELD(wheel);
    TORVANE_HUD_FIELD(namePhase);
  }
};
TORVANE_RECORD(SwitchPhaseViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.SwitchPhaseViewData", "Torvane.Client");

class ChargesPerRoundData : public T::ComponentRecord<ChargesPerRoundData, ChargesPerRound> {
 public:
  using Self = ChargesPerRoundData;
  Ref effectsRoot, indicatorObject;
  void Connect(ChargesPerRound& c, const T::TemplateLinks& l) const {
    c.effectsRoot = LinkedObject(l, effectsRoot);
    c.indicatorObject = LinkedObject(l, indicatorObject);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(effectsRoot);
    TORVANE_HUD_FIELD(indicatorObject);
  }
};
TORVANE_RECORD(ChargesPerRoundData, T::ComponentData, "Torvane.Quarn.Game.Ui.ChargesPerRoundData", "Torvane.Client");

class EconomyParametersViewData : public T::ComponentRecord<EconomyParametersViewData, EconomyParametersView> {
 public:
  using Self = EconomyParametersViewData;
  Ref coinsValue, coinIcon, coinsPerTurnValue, summonTokensValue, summonTokenIcon, killsValue;
  void Connect(EconomyParametersView& c, const T::TemplateLinks& l) const {
    c.coinsValue = Linked<Platform::UI::Label>(l, coinsValue);
    c.coinIcon = Linked<Platform::UI::Image>(l, coinIcon);
    c.coinsPerTurnValue = Linked<Platform::UI::Label>(l, coinsPerTurnValue);
    c.summonTokensValue = Linked<Platform::UI::Label>(l, summonTokensValue);
    c.summonTokenIcon = Linked<Platform::UI::Image>(l, summonTokenIcon);
    c.killsValue = Linked<Platform::UI::Label>(l, killsValue);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(coinsValue);
    TORVANE_HUD_FIELD(coinIcon);
    TORVANE_HUD_FIELD(coinsPerTurnValue);
    TORVANE_HUD_FIELD(summonTokensValue);
    TORVANE_HUD_FIELD(summonTokenIcon);
    TORVANE_HUD_FIELD(killsValue);
  }
};
TORVANE_RECORD(EconomyParametersViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.EconomyParametersViewData", "Torvane.Client");

class PlayerStatusViewData : public T::ComponentRecord<PlayerStatusViewData, PlayerStatusView> {
 public:
  using Self = PlayerStatusViewData;
  Ref playerIndexFrameIcon, playerIndexValue, playerNameValue, statusIcon, atProcessIcon, endTurnIcon, disconnectedIcon, defeatIcon;
  void Connect(PlayerStatusView& c, const T::TemplateLinks& l) const {
    c.playerIndexFrameIcon = Linked<Platform::UI::Image>(l, playerIndexFrameIcon);
    c.playerIndexValue = Linked<Platform::UI::Label>(l, playerIndexValue);
    c.playerNameValue = Linked<Platform::UI::Label>(l, playerNameValue);
    c.statusIcon = Linked<Platform::UI::Image>(l, statusIcon);
    c.atProcessIcon = LinkedObject(l, atProcessIcon);
    c.endTurnIcon = LinkedObject(l, endTurnIcon);
    c.disconnectedIcon = LinkedObject(l, disconnectedIcon);
    c.defeatIcon = LinkedObject(l, defeatIcon);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(playerIndexFrameIcon);
    TORVANE_HUD_FIELD(playerIndexValue);
    TORVANE_HUD_FIELD(playerNameValue);
    TORVANE_HUD_FIELD(statusIcon);
    TORVANE_HUD_FIELD(atProcessIcon);
    TORVANE_HUD_FIELD(endTurnIcon);
    TORVANE_HUD_FIELD(disconnectedIcon);
    TORVANE_HUD_FIELD(defeatIcon);
  }
};
TORVANE_RECORD(PlayerStatusViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.PlayerStatusViewData", "Torvane.Client");

class PlayersStatusListViewData : public Common::Quarn::Generic::ListViewRecord<PlayersStatusListViewData, PlayersStatusListView> {};
TORVANE_RECORD(PlayersStatusListViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.PlayersStatusListViewData", "Torvane.Client");

class NewTurnPopupData : public T::ComponentRecord<NewTurnPopupData, NewTurnPopup> {
 public:
  using Self = NewTurnPopupData;
  Ref content, turnValue, goldValue, goldImage;
  void Connect(NewTurnPopup& c, const T::TemplateLinks& l) const {
    c.content = Linked<Platform::UI::CanvasGroup>(l, content);
    c.turnValue = Linked<Platform::UI::Label>(l, turnValue);
    c.goldValue = Linked<Platform::UI::Label>(l, goldValue);
    c.goldImage = Linked<Platform::UI::Image>(l, goldImage);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(content);
    TORVANE_HUD_FIELD(turnValue);
    TORVANE_HUD_FIELD(goldValue);
    TORVANE_HUD_FIELD(goldImage);
  }
};
TORVANE_RECORD(NewTurnPopupData, T::ComponentData, "Torvane.Quarn.Game.Ui.NewTurnPopupData", "Torvane.Client");

class RailsPhaseIconViewData : public T::ComponentRecord<RailsPhaseIconViewData, RailsBar::RailsPhaseIconView> {
 public:
  using Self = RailsPhaseIconViewData;
  Ref image, bgImage, labelGroup, mainViewRect, labelText, dotText;
  std::int32_t state = 4;
  float normalStateWidth = 125, phaseStateWidth = 750, moveXPosEnd = 67;
  void Apply(RailsBar::RailsPhaseIconView& c) const {
    c.state = static_cast<CorePlayState>(state);
    c.normalStateWidth = normalStateWidth;
    c.phaseStateWidth = phaseStateWidth;
    c.moveXPosEnd = moveXPosEnd;
  }
  void Connect(RailsBar::RailsPhaseIconView& c, const T::TemplateLinks& l) const {
    c.image = Linked<Platform::UI::Image>(l, image);
    c.bgImage = Linked<Platform::UI::Image>(l, bgImage);
    c.labelGroup = Linked<Platform::UI::CanvasGroup>(l, labelGroup);
    c.mainViewRect = Linked<Platform::UI::RectTransform>(l, mainViewRect);
    c.labelText = Linked<Platform::UI::Label>(l, labelText);
    c.dotText = Linked<Platform::UI::Label>(l, dotText);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(image);
    TORVANE_HUD_FIELD(bgImage);
    TORVANE_HUD_FIELD(labelGroup);
    TORVANE_HUD_FIELD(mainViewRect);
    TORVANE_HUD_FIELD(labelText);
    TORVANE_HUD_FIELD(dotText);
    TORVANE_HUD_FIELD(state);
    TORVANE_HUD_FIELD(normalStateWidth);
    TORVANE_HUD_FIELD(phaseStateWidth);
    TORVANE_HUD_FIELD(moveXPosEnd);
  }
};
TORVANE_RECORD(RailsPhaseIconViewData, T::ComponentData, "Torvane.Quarn.Game.RailsBar.RailsPhaseIconViewData", "Torvane.Client");

template <class D, class V>
class RailsItemRecord : public T::ComponentRecord<D, V> {
 public:
  Ref icon, parentRect, mainContent, actionCompleteContainer, nameLabel, valueLabel, level, mainButton, infoButton;
  float mainWidth = 216, contentDistanceMove = 250;
  void Apply(V& c) const {
    c.mainWidth = mainWidth;
    c.contentDistanceMove = contentDistanceMove;
  }
  void Connect(V& c, const T::TemplateLinks& l) const {
    c.icon = Linked<Platform::UI::Image>(l, icon);
    c.parentRect = Linked<Platform::UI::RectTransform>(l, parentRect);
    c.mainContent = Linked<Platform::UI::CanvasGroup>(l, mainContent);
    c.actionCompleteContainer = Linked<Platform::UI::CanvasGroup>(l, actionCompleteContainer);
    c.nameLabel = Linked<Platform::UI::Label>(l, nameLabel);
    c.valueLabel = Linked<Platform::UI::Label>(l, valueLabel);
    c.level = Linked<Platform::UI::Label>(l, level);
    c.mainButton = Linked<Platform::UI::Button>(l, mainButton);
    c.infoButton = Linked<Platform::UI::Button>(l, infoButton);
  }
  template <class Visitor>
  static void Reflect(Visitor& v) {
    v.Field("icon", &RailsItemRecord::icon);
    v.Field("parentRect", &RailsItemRecord::parentRect);
    v.Field("mainContent", &RailsItemRecord::mainContent);
    v.Field("actionCompleteContainer", &RailsItemRecord::actionCompleteContainer);
    v.Field("nameLabel", &RailsItemRecord::nameLabel);
    v.Field("valueLabel", &RailsItemRecord::valueLabel);
    v.Field("level", &RailsItemRecord::level);
    v.Field("mainButton", &RailsItemRecord::mainButton);
    v.Field("infoButton", &RailsItemRecord::infoButton);
    v.Field("mainWidth", &RailsItemRecord::mainWidth);
    v.Field("contentDistanceMove", &RailsItemRecord::contentDistanceMove);
  }
};
class RailsUnitViewData : public RailsItemRecord<RailsUnitViewData, RailsBar::RailsUnitView> {
 public:
  using Self = RailsUnitViewData;
  using Base = RailsItemRecord<RailsUnitViewData, RailsBar::RailsUnitView>;
  Ref actionButton, actionText, actionImage, actionBgImage;
  void Connect(RailsBar::RailsUnitView& c, const T::TemplateLinks& l) const {
    Base::Connect(c, l);
    c.actionButton = Linked<Platform::UI::Button>(l, actionButton);
    c.actionText = Linked<Platform::UI::Label>(l, actionText);
    c.actionImage = Linked<Platform::UI::Image>(l, actionImage);
    c.actionBgImage = Linked<Platform::UI::Image>(l, actionBgImage);
  }
  template <class Visitor>
  static void Reflect(Visitor& v) {
    Base::Reflect(v);
    TORVANE_HUD_FIELD(actionButton);
    TORVANE_HUD_FIELD(actionText);
    TORVANE_HUD_FIELD(actionImage);
    TORVANE_HUD_FIELD(actionBgImage);
  }
};
TORVANE_RECORD(RailsUnitViewData, T::ComponentData, "Torvane.Quarn.Game.RailsBar.RailsUnitViewData", "Torvane.Client");
class RailsCityEnergyBarData : public T::ComponentRecord<RailsCityEnergyBarData, RailsBar::RailsCityEnergyBar> {
 public:
  using Self = RailsCityEnergyBarData;
  std::vector<Ref> icons;
  void Connect(RailsBar::RailsCityEnergyBar& c, const T::TemplateLinks& l) const {
    c.icons.clear();
    for (const auto& r : icons) c.icons.push_back(Linked<Platform::UI::Image>(l, r));
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(icons);
  }
};
TORVANE_RECORD(RailsCityEnergyBarData, T::ComponentData, "Torvane.Quarn.Game.RailsBar.RailsCityEnergyBarData", "Torvane.Client");
class RailsCityViewData : public RailsItemRecord<RailsCityViewData, RailsBar::RailsCityView> {
 public:
  using Self = RailsCityViewData;
  using Base = RailsItemRecord<RailsCityViewData, RailsBar::RailsCityView>;
  Ref freeSlotsIcon, actionValueTxt, energyBar, actionButton, actionButtonTxt;
  void Connect(RailsBar::RailsCityView& c, const T::TemplateLinks& l) const {
    Base::Connect(c, l);
    c.freeSlotsIcon = Linked<Platform::UI::Label>(l, freeSlotsIcon);
    c.actionValueTxt = Linked<Platform::UI::Label>(l, actionValueTxt);
    c.energyBar = Linked<RailsBar::RailsCityEnergyBar>(l, energyBar);
    c.actionButton = Linked<Platform::UI::Button>(l, actionButton);
    c.actionButtonTxt = Linked<Platform::UI::Label>(l, actionButtonTxt);
  }
  template <class Visitor>
  static void Reflect(Visitor& v) {
    Base::Reflect(v);
    TORVANE_HUD_FIELD(freeSlotsIcon);
    TORVANE_HUD_FIELD(actionValueTxt);
    TORVANE_HUD_FIELD(energyBar);
    TORVANE_HUD_FIELD(actionButton);
    TORVANE_HUD_FIELD(actionButtonTxt);
  }
};
TORVANE_RECORD(RailsCityViewData, T::ComponentData, "Torvane.Quarn.Game.RailsBar.RailsCityViewData", "Torvane.Client");
class RailsUnitsViewData : public Common::Quarn::Generic::ListViewRecord<RailsUnitsViewData, RailsBar::RailsUnitsView> {};
TORVANE_RECORD(RailsUnitsViewData, T::ComponentData, "Torvane.Quarn.Game.RailsBar.RailsUnitsViewData", "Torvane.Client");
class RailsCitiesViewData : public Common::Quarn::Generic::ListViewRecord<RailsCitiesViewData, RailsBar::RailsCitiesView> {};
TORVANE_RECORD(RailsCitiesViewData, T::ComponentData, "Torvane.Quarn.Game.RailsBar.RailsCitiesViewData", "Torvane.Client");

class WaitingViewData : public T::ComponentRecord<WaitingViewData, WaitingView> {
 public:
  using Self = WaitingViewData;
  Ref mainContainer, waitingText;
  float fadeMainContainerTime = 0.3f, fadeLabelInTime = 0.6f, fadeLabelOutTime = 0.6f;
  void Apply(WaitingView& c) const {
    c.fadeMainContainerTime = fadeMainContainerTime;
    c.fadeLabelInTime = fadeLabelInTime;
    c.fadeLabelOutTime = fadeLabelOutTime;
  }
  void Connect(WaitingView& c, const T::TemplateLinks& l) const {
    c.mainContainer = Linked<Platform::UI::CanvasGroup>(l, mainContainer);
    c.waitingText = Linked<Platform::UI::Label>(l, waitingText);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(mainContainer);
    TORVANE_HUD_FIELD(waitingText);
    TORVANE_HUD_FIELD(fadeMainContainerTime);
    TORVANE_HUD_FIELD(fadeLabelInTime);
    TORVANE_HUD_FIELD(fadeLabelOutTime);
  }
};
TORVANE_RECORD(WaitingViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.WaitingViewData", "Torvane.Client");

class RailsViewData : public T::ComponentRecord<RailsViewData, RailsBar::RailsView> {
 public:
  using Self = RailsViewData;
  Ref planingUnitsIcons, rangeUnitsIcons, citiesIcons, content, planingRectItem, moveRectItem, gapRectItem, rangeRectItem,
      fightRectItem, upkeepRectItem, mainLayout, unitsPlaningLayout, unitsRangeLayout, citiesLayout, animationTarget, waitingView,
      scrollGroup;
  std::vector<Ref> phaseIconViews;
  void Connect(RailsBar::RailsView& c, const T::TemplateLinks& l) const {
    c.planingUnitsIcons = Linked<RailsBar::RailsUnitsView>(l, planingUnitsIcons);
    c.rangeUnitsIcons = Linked<RailsBar::RailsUnitsView>(l, rangeUnitsIcons);
    c.citiesIcons = Linked<RailsBar::RailsCitiesView>(l, citiesIcons);
    c.content = Linked<Platform::UI::RectTransform>(l, content);
    c.planingRectItem = Linked<Platform::UI::RectTransform>(l, planingRectItem);
    c.moveRectItem = Linked<Platform::UI::RectTransform>(l, moveRectItem);
    c.gapRectItem = Linked<Platform::UI::RectTransform>(l, gapRectItem);
    c.rangeRectItem = Linked<Platform::UI::RectTransform>(l, rangeRectItem);
    c.fightRectItem = Linked<Platform::UI::RectTransform>(l, fightRectItem);
    c.upkeepRectItem = Linked<Platform::UI::RectTransform>(l, upkeepRectItem);
    c.mainLayout = Linked<Common::Quarn::Layout::FastAxisLayoutGroup>(l, mainLayout);
    c.unitsPlaningLayout = Linked<Common::Quarn::Layout::FastAxisLayoutGroup>(l, unitsPlaningLayout);
    c.unitsRangeLayout = Linked<Common::Quarn::Layout::FastAxisLayoutGroup>(l, unitsRangeLayout);
    c.citiesLayout = Linked<Common::Quarn::Layout::FastAxisLayoutGroup>(l, citiesLayout);
    c.waitingView = Linked<WaitingView>(l, waitingView);
    c.scrollGroup = Linked<Platform::UI::CanvasGroup>(l, scrollGroup);
    if (auto* o = LinkedObject(l, animationTarget)) c.animationTarget = &o->GetTransform();
    c.phaseIconViews.clear();
    for (const auto& r : phaseIconViews) {
      if (auto* icon = Linked<RailsBar::RailsPhaseIconView>(l, r)) c.phaseIconViews.push_back(icon);
    }
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(planingUnitsIcons);
    TORVANE_HUD_FIELD(rangeUnitsIcons);
    TORVANE_HUD_FIELD(citiesIcons);
    TORVANE_HUD_FIELD(content);
    TORVANE_HUD_FIELD(planingRectItem);
    TORVANE_HUD_FIELD(moveRectItem);
    TORVANE_HUD_FIELD(gapRectItem);
    TORVANE_HUD_FIELD(rangeRectItem);
    TORVANE_HUD_FIELD(fightRectItem);
    TORVANE_HUD_FIELD(upkeepRectItem);
    TORVANE_HUD_FIELD(mainLayout);
    TORVANE_HUD_FIELD(unitsPlaningLayout);
    TORVANE_HUD_FIELD(unitsRangeLayout);
    TORVANE_HUD_FIELD(citiesLayout);
    TORVANE_HUD_FIELD(waitingView);
    TORVANE_HUD_FIELD(animationTarget);
    TORVANE_HUD_FIELD(phaseIconViews);
    TORVANE_HUD_FIELD(scrollGroup);
  }
};
TORVANE_RECORD(RailsViewData, T::ComponentData, "Torvane.Quarn.Game.RailsBar.RailsViewData", "Torvane.Client");

class RailsSkipUnitButtonData : public T::ComponentRecord<RailsSkipUnitButtonData, RailsBar::RailsSkipUnitButton> {
 public:
  using Self = RailsSkipUnitButtonData;
  Ref mainButton, animationTarget, fadeImage;
  float TransitionDistance = 200;
  void Apply(RailsBar::RailsSkipUnitButton& c) const { c.TransitionDistance = TransitionDistance; }
  void Connect(RailsBar::RailsSkipUnitButton& c, const T::TemplateLinks& l) const {
    c.mainButton = Linked<Platform::UI::Button>(l, mainButton);
    c.fadeImage = Linked<Platform::UI::Image>(l, fadeImage);
    if (auto* o = LinkedObject(l, animationTarget)) c.animationTarget = &o->GetTransform();
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(mainButton);
    TORVANE_HUD_FIELD(animationTarget);
    TORVANE_HUD_FIELD(fadeImage);
    TORVANE_HUD_FIELD(TransitionDistance);
  }
};
TORVANE_RECORD(RailsSkipUnitButtonData, T::ComponentData, "Torvane.Quarn.Game.RailsBar.RailsSkipUnitButtonData", "Torvane.Client");

class BattleFooterViewData : public T::ComponentRecord<BattleFooterViewData, BattleFooterView> {
 public:
  using Self = BattleFooterViewData;
  Ref battleFooterContainer, battleFooterOverlay, nextUnitButton, lostFreeUnitCountBadge, lostFreeUnitCountText,
      researchLabButton, researchLabButtonNotification, phaseButton;
  void Connect(BattleFooterView& c, const T::TemplateLinks& l) const {
    c.battleFooterContainer = LinkedObject(l, battleFooterContainer);
    c.battleFooterOverlay = LinkedObject(l, battleFooterOverlay);
    c.nextUnitButton = Linked<Platform::UI::Button>(l, nextUnitButton);
    c.lostFreeUnitCountBadge = LinkedObject(l, lostFreeUnitCountBadge);
    c.lostFreeUnitCountText = Linked<Platform::UI::Label>(l, lostFreeUnitCountText);
    c.researchLabButton = Linked<Platform::UI::Button>(l, researchLabButton);
    c.researchLabButtonNotification = LinkedObject(l, researchLabButtonNotification);
    c.phaseButton = LinkedObject(l, phaseButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(battleFooterContainer);
    TORVANE_HUD_FIELD(battleFooterOverlay);
    TORVANE_HUD_FIELD(nextUnitButton);
    TORVANE_HUD_FIELD(lostFreeUnitCountBadge);
    TORVANE_HUD_FIELD(lostFreeUnitCountText);
    TORVANE_HUD_FIELD(researchLabButton);
    TORVANE_HUD_FIELD(researchLabButtonNotification);
    TORVANE_HUD_FIELD(phaseButton);
  }
};
TORVANE_RECORD(BattleFooterViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.BattleFooterViewData", "Torvane.Client");

class NotificationItemViewData : public T::ComponentRecord<NotificationItemViewData, NotificationItemView> {
 public:
  using Self = NotificationItemViewData;
  Ref icon, iconGlyph, background, labelContainer, label, button;
  void Connect(NotificationItemView& c, const T::TemplateLinks& l) const {
    c.icon = Linked<Platform::UI::Image>(l, icon);
    c.iconGlyph = Linked<Platform::UI::Label>(l, iconGlyph);
    c.background = Linked<Platform::UI::Image>(l, background);
    c.labelContainer = LinkedObject(l, labelContainer);
    c.label = Linked<Platform::UI::Label>(l, label);
    c.button = Linked<Platform::UI::Button>(l, button);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(icon);
    TORVANE_HUD_FIELD(iconGlyph);
    TORVANE_HUD_FIELD(background);
    TORVANE_HUD_FIELD(labelContainer);
    TORVANE_HUD_FIELD(label);
    TORVANE_HUD_FIELD(button);
  }
};
TORVANE_RECORD(NotificationItemViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.NotificationItemViewData", "Torvane.Client");
class NotificationsScrollViewData
    : public Common::Quarn::Generic::ListViewRecord<NotificationsScrollViewData, NotificationsScrollView> {};
TORVANE_RECORD(NotificationsScrollViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.NotificationsScrollViewData", "Torvane.Client");

class NotificationsViewData : public T::ComponentRecord<NotificationsViewData, NotificationsView> {
 public:
  using Self = NotificationsViewData;
  Ref scrollView;
  void Connect(NotificationsView& c, const T::TemplateLinks& l) const { c.scrollView = Linked<NotificationsScrollView>(l, scrollView); }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(scrollView);
  }
};
TORVANE_RECORD(NotificationsViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.NotificationsViewData", "Torvane.Client");

// The developer labels: each links its own label.
class FpsViewData : public T::ComponentRecord<FpsViewData, FpsView> {
 public:
  using Self = FpsViewData;
  Ref fpsView;
  void Connect(FpsView& c, const T::TemplateLinks& l) const { c.fpsView = Linked<Platform::UI::Label>(l, fpsView); }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(fpsView);
  }
};
TORVANE_RECORD(FpsViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.FpsViewData", "Torvane.Client");

class SelectedDebugIndicatorData : public T::ComponentRecord<SelectedDebugIndicatorData, SelectedDebugIndicator> {
 public:
  using Self = SelectedDebugIndicatorData;
  Ref label;
  void Connect(SelectedDebugIndicator& c, const T::TemplateLinks& l) const { c.label = Linked<Platform::UI::Label>(l, label); }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_HUD_FIELD(label);
  }
};
TORVANE_RECORD(SelectedDebugIndicatorData, T::ComponentData, "Torvane.Quarn.Game.Ui.SelectedDebugIndicatorData", "Torvane.Client");

#undef TORVANE_HUD_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
