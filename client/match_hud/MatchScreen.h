#pragma once
// The match screen's root (GameViewController: the map scene and the HUD bound to the running
// match in a fixed order, then the match told 0.1 s later that its screen is shown) and the HUD
// root (GameUiView: every widget, the turn label, the menu button, Escape, developer buttons).
#include <vector>

#include "match_hud/Footer.h"
#include "match_hud/HudView.h"
#include "match_hud/PhaseViews.h"
#include "match_hud/Rails.h"
#include "match_hud/TopBar.h"
#include "match_hud/units/DamageIndicator.h"
#include "match_hud/units/UnitIndicators.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::MapRender {
class MapRenderManager;
class CameraNavigation;
class CinematicCamera;
class SelectionController;
class LightManager;
}

namespace Torvane::Quarn::Game::ActionsBar {
class ActionsBarView;
}

namespace Torvane::Quarn::Game::Ui {

class UnitBarView;
class CityIndicatorsView;
class CitiesLevelUpRewardNotifications;
class UnitWorldMenu;
class CityMenuView;
class SelectedUnitView;
class SelectedObjectInfoView;

class GameUiView final : public HudView {
 public:
  GameUiView();
  ~GameUiView() override;
  Platform::UI::Button* settingsButton = nullptr;
  EndingPhaseAnimationView* endingPhaseAnimationView = nullptr;
  EconomyParametersView* economyParametersView = nullptr;
  PlayersStatusListView* playersStatusListView = nullptr;
  Platform::SceneObject* playersStatusListObject = nullptr;
  SwitchPhaseView* switchPhaseView = nullptr;
  Platform::UI::Label* turnValue = nullptr;
  Platform::UI::Label* totalTurnsLabel = nullptr;
  Platform::UI::Button* cheatGameButton = nullptr;
  Platform::UI::Button* autoBattleWin = nullptr;
  Platform::UI::Button* autoBattleLose = nullptr;
  PhaseButtonView* phaseButtonView = nullptr;
  RailsBar::RailsView* railsBar = nullptr;
  TurnTimerView* turnTimer = nullptr;
  RailsBar::RailsSkipUnitButton* railsSkipButton = nullptr;
  ChargesPerRound* chargesPerRound = nullptr;
  NotificationsView* notificationsView = nullptr;
  BattleFooterView* battleFooterView = nullptr;
  ActionsBar::ActionsBarView* actionsBarView = nullptr;
  UnitBarView* unitBarView = nullptr;
  CityIndicatorsView* cityIndicatorsView = nullptr;
  CitiesLevelUpRewardNotifications* cityNotifications = nullptr;
  UnitWorldMenu* unitWorldMenu = nullptr;
  // The radial city menu: held, not bound (the actions bar offers the same actions).
  CityMenuView* cityMenuView = nullptr;
  // The selected unit's panel: held, not bound (the unit bar is a match's unit panel).
  SelectedUnitView* selectedUnitView = nullptr;
  // The selected tile's, building's or city's panel: held, not bound (the actions bar offers
  // the same actions).
  SelectedObjectInfoView* selectedObjectInfoView = nullptr;
  // The button that opens the technology tree.
  HudView* techTreeButton = nullptr;
  // The income bursts that fly into the economy bar.
  class GameUiViewAnimationController* animationController = nullptr;
  // The strip of phase marks that follows the match's phases.
  class PhaseLineTransitionView* phaseLineView = nullptr;
  // The summon tokens that fly into the token counter.
  class TokenRewardAnimationView* tokenRewards = nullptr;
  // The raid's loot sacks that fly into the loot indicator.
  class RaidLootRewardAnimationView* raidLoot = nullptr;
  // The quick-harvest button over the selected tile.
  class WorldMenu* worldMenu = nullptr;
  // The developer labels, which hide themselves for the whole match.
  class FpsView* fpsView = nullptr;
  class SelectedDebugIndicator* selectedDebugIndicator = nullptr;

  void UpdateTurnLabel(int turnNumber);
  void OnSettingsButtonClick();
  void Update() override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
};

// The match screen: the HUD over the 3D map. The map's objects (its layers, the camera rig, tap
// selection and the lights) are scene roots that the screen makes once and keeps with it.
class GameViewController final : public HudView {
 public:
  GameViewController();
  ~GameViewController() override;
  GameUiView* gameUiView = nullptr;
  MapRender::SelectionController* selectionController = nullptr;
  MapRender::CameraNavigation* cameraNavigation = nullptr;
  // Plays the match's scripted camera flights on the rig.
  MapRender::CinematicCamera* cinematicCamera = nullptr;
  MapRender::MapRenderManager* mapRender = nullptr;
  MapRender::LightManager* lightManager = nullptr;
  // The badges over the map's units (a component of this screen, bound with the map).
  class UnitIndicatorsLayer* unitIndicators = nullptr;
  // The toasts over tiles and the capture markers (a layer of the HUD, bound with the map).
  class UnitToastsView* unitToasts = nullptr;
  // The speech bubbles over units and cities (layers of the HUD, bound with the map).
  class UnitEmojiViews* unitEmojis = nullptr;
  class CityMessagesViews* cityMessages = nullptr;
  // The damage numbers of the map's units, as the HUD shows them (given to the unit layer).
  DamageIndicators damageIndicators;
  // The damage labels a shot would deal, on the badges (given to the unit markers).
  PotentialDamageLabels potentialDamageLabels;
  float gameViewShownDelay = 0.1f;

  void Awake() override;
  void OnDestroy() override;
  bool GameViewShownPending() const;
  void MissingReferences(std::vector<std::string>& out) const override { Require(gameUiView, "gameUiView", out); }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  Platform::Tweening::TweenPtr gameViewShown_;
  bool mapBound_ = false;
};

}  // namespace Torvane::Quarn::Game::Ui
