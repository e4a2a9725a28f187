#pragma once
#include <array>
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
#include "match_hud/RecordUiView.h"
#include "match_hud/ChargesPerRound.h"
#include "match_hud/EconomyParametersView.h"
#include "match_hud/PlayersStatusListView.h"
#include "match_hud/units/DamageIndicator.h"
#include "match_hud/units/UnitIndicators.h"
#include "platform_templates/ViewLinks.h"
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
class GameUiViewAnimationController;
class PhaseLineTransitionView;
class WorldMenu;

// cityMenuView, selectedUnitView, selectedObjectInfoView: held, not bound (the actions bar and
// the unit bar offer the same actions); techTreeButton opens the technology tree;
// animationController, tokenRewards, raidLoot: the income bursts, summon tokens and raid loot sacks
// that fly into their indicators; phaseLineView: the strip of phase marks that follows the match's
// phases; worldMenu: the quick-harvest button over the selected tile; fpsView,
// selectedDebugIndicator: the developer labels, which hide themselves for the whole match;
// recordUiView: the developer's capture bar (outside the HUD's object), bound to this HUD.
#define TORVANE_GAME_UI_VIEW_LINKS(L)                                                   \
  L(Platform::Templates::Optional<Platform::UI::Button>, settingsButton)                \
  L(Platform::Templates::Optional<EndingPhaseAnimationView>, endingPhaseAnimationView)  \
  L(Platform::Templates::Optional<EconomyParametersView>, economyParametersView)        \
  L(Platform::Templates::Optional<PlayersStatusListView>, playersStatusListView)        \
  L(Platform::Templates::Optional<Platform::SceneObject>, playersStatusListObject)      \
  L(Platform::Templates::Optional<SwitchPhaseView>, switchPhaseView)                    \
  L(Platform::UI::Label, turnValue)                                                     \
  L(Platform::UI::Label, totalTurnsLabel)                                               \
  L(Platform::Templates::Optional<Platform::UI::Button>, cheatGameButton)               \
  L(Platform::Templates::Optional<Platform::UI::Button>, autoBattleWin)                 \
  L(Platform::Templates::Optional<Platform::UI::Button>, autoBattleLose)                \
  L(PhaseButtonView, phaseButtonView)                                                   \
  L(RailsBar::RailsView, railsBar)                                                      \
  L(Platform::Templates::Optional<TurnTimerView>, turnTimer)                            \
  L(Platform::Templates::Optional<RailsBar::RailsSkipUnitButton>, railsSkipButton)      \
  L(Platform::Templates::Optional<ChargesPerRound>, chargesPerRound)                    \
  L(Platform::Templates::Optional<NotificationsView>, notificationsView)                \
  L(Platform::Templates::Optional<BattleFooterView>, battleFooterView)                  \
  L(Platform::Templates::Optional<ActionsBar::ActionsBarView>, actionsBarView)          \
  L(Platform::Templates::Optional<UnitBarView>, unitBarView)                            \
  L(Platform::Templates::Optional<CityIndicatorsView>, cityIndicatorsView)              \
  L(Platform::Templates::Optional<CitiesLevelUpRewardNotifications>, cityNotifications) \
  L(Platform::Templates::Optional<UnitWorldMenu>, unitWorldMenu)                        \
  L(Platform::Templates::Optional<CityMenuView>, cityMenuView)                          \
  L(Platform::Templates::Optional<SelectedUnitView>, selectedUnitView)                  \
  L(Platform::Templates::Optional<SelectedObjectInfoView>, selectedObjectInfoView)      \
  L(Platform::Templates::Optional<HudView>, techTreeButton)                             \
  L(Platform::Templates::Optional<GameUiViewAnimationController>, animationController)  \
  L(Platform::Templates::Optional<PhaseLineTransitionView>, phaseLineView)              \
  L(Platform::Templates::Optional<TokenRewardAnimationView>, tokenRewards)              \
  L(Platform::Templates::Optional<WorldMenu>, worldMenu)                                \
  L(Platform::Templates::Optional<RaidLootRewardAnimationView>, raidLoot)               \
  L(Platform::Templates::Optional<FpsView>, fpsView)                                    \
  L(Platform::Templates::Optional<SelectedDebugIndicator>, selectedDebugIndicator)       \
  L(Platform::Templates::Optional<RecordUiView>, recordUiView)
class GameUiView final : public HudView {
 public:
  GameUiView();
  ~GameUiView() override;
  TORVANE_VIEW_LINKS(TORVANE_GAME_UI_VIEW_LINKS)

  void UpdateTurnLabel(int turnNumber);
  void OnSettingsButtonClick();
  void Update() override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;

 private:
  // The parts a battle tutorial step may hide follow the tutorial's visibility flags, looked at
  // every frame (the tutorial may go before the HUD does).
  void ApplyTutorialVisibility();
  std::array<bool, 5> tutorialShown_{true, true, true, true, true};
  std::array<bool, 2> tutorialHeld_{false, false};  // the next-unit and quick-harvest buttons
};

}  // namespace Torvane::Quarn::Game::Ui
