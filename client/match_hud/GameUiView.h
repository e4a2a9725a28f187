#pragma once
#include <vector>
#include "match_hud/BattleFooterView.h"
#include "match_hud/HudView.h"
#include "match_hud/NotificationsView.h"
#include "match_hud/EndingPhaseAnimationView.h"
#include "match_hud/PhaseButtonView.h"
#include "match_hud/SwitchPhaseView.h"
#include "match_hud/TurnTimerView.h"
#include "match_hud/RailsSkipUnitButton.h"
#include "match_hud/RailsView.h"
#include "match_hud/ChargesPerRound.h"
#include "match_hud/EconomyParametersView.h"
#include "match_hud/PlayersStatusListView.h"
#include "match_hud/units/DamageIndicator.h"
#include "match_hud/units/UnitIndicators.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {
class FpsView;
class RaidLootRewardAnimationView;
class SelectedDebugIndicator;
class TokenRewardAnimationView;
}  // namespace Torvane::Quarn::Game::Ui

namespace Torvane::Quarn::Game::ActionsBar {
class ActionsBarView;
}  // namespace Torvane::Quarn::Game::ActionsBar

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

}  // namespace Torvane::Quarn::Game::Ui
