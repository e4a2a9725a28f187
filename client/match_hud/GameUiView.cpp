/*
 * Ties the match screen together: OnBind hands the match model to the child views and wires the
 * buttons, and Update applies the tutorial's visibility flags and handles Escape on each frame.
 * Some children need a field set before they are bound, so the order within OnBind matters. The
 * tutorial flags are applied in two ways, once per change for plain parts and continuously for
 * buttons that also show and hide themselves, with the last applied state remembered in two
 * arrays.
 */
#include "match_hud/GameUiView.h"
#include "match_hud/overlays/SelectedDebugIndicator.h"
#include "match_hud/overlays/FpsView.h"
#include "match_hud/TokenRewardAnimationView.h"
#include "match_hud/RaidLootRewardAnimationView.h"

#include "match_client/ICorePlayController.h"
#include "match_hud/IncomeFly.h"
#include "match_hud/PhaseLine.h"
#include "match_hud/RewardFly.h"
#include "match_hud/actions/WorldMenu.h"
#include "match_hud/HudData.h"
#include "match_hud/LoadingScreenData.h"
#include "match_hud/overlays/BubblesData.h"
#include "match_hud/overlays/IntroParallax.h"
#include "match_hud/actions/ActionsBarData.h"
#include "match_hud/actions/SelectedObjectData.h"
#include "match_hud/city/CityData.h"
#include "match_hud/city/CityNotifications.h"
#include "match_hud/actions/UnitWorldMenu.h"
#include "match_hud/results/ResultsData.h"
#include "match_hud/tech/TechTreeData.h"
#include "match_hud/toasts/ToastsData.h"
#include "match_hud/tutorial/TutorialBattleViews.h"
#include "match_hud/units/UnitIndicatorData.h"
#include "match_hud/units/UnitInfoData.h"
#include <algorithm>
#include <tuple>
#include "map_scene/CinematicCamera.h"
#include "map_scene/CameraNavigation.h"
#include "map_scene/MapRenderManager.h"
#include "match_client/InitCorePlayLogic.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/RailsChains.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform_tween/TweenManager.h"
#include "ui_toolkit/view/Views.h"
#include "tutorial/BattleTutorial.h"

namespace Torvane::Quarn::Game::Ui {
using Core::View::ViewLayer;
using Core::View::ViewType;

// Runs on every frame while the view is bound. Without a current tutorial it returns before
// touching anything, so the parts stay as their own views left them.
void GameUiView::ApplyTutorialVisibility() {
  auto* tutorial = Project::Scripts::Torvane::Core::CorePlay::BattleTutorial::Current();
  if (tutorial == nullptr) return;
  const auto& flags = tutorial->Visibility;
  // Turns a view pointer into its scene object and passes null through, so a part absent from the
  // template becomes a null entry that the loop skips.
  const auto object = [](auto* view) -> Platform::SceneObject* { return view != nullptr ? &view->Object() : nullptr; };
  auto* footer = static_cast<BattleFooterView*>(battleFooterView);
  auto* economy = static_cast<EconomyParametersView*>(economyParametersView);
  // Rows are matched with tutorialShown_ by position, so the order must stay the same between
  // frames, and that array must not be longer than this table.
  const std::pair<bool, std::vector<Platform::SceneObject*>> parts[] = {
      {flags.TechButtonVisible.Get(), {object(static_cast<HudView*>(techTreeButton))}},
      {flags.EndTurnButtonVisible.Get(), {object(phaseButtonView), footer ? static_cast<Platform::SceneObject*>(footer->phaseButton) : nullptr}},
      {flags.SkipButtonVisible.Get(), {object(static_cast<RailsBar::RailsSkipUnitButton*>(railsSkipButton))}},
      {flags.CoinBarVisible.Get(),
       {economy ? object(economy->coinsValue) : nullptr, economy ? object(static_cast<Platform::UI::Image*>(economy->coinIcon)) : nullptr,
        economy ? object(economy->coinsPerTurnValue) : nullptr}},
      {flags.SummonBarVisible.Get(),
       {economy ? object(static_cast<Platform::UI::Label*>(economy->summonTokensValue)) : nullptr,
        economy ? object(static_cast<Platform::UI::Image*>(economy->summonTokenIcon)) : nullptr}},
  };
  for (std::size_t i = 0; i < tutorialShown_.size(); ++i) {
    const auto& [visible, objects] = parts[i];
    // Acting only on a change leaves the objects alone between changes, so a part that another
    // view hides is not switched back on in the next frame.
    if (tutorialShown_[i] == visible) continue;
    tutorialShown_[i] = visible;
    for (auto* o : objects) {
      if (o != nullptr) o->SetActive(visible);
    }
  }
  // The next-unit and quick-harvest buttons show and hide themselves (with the units left to
  // cycle, with the selected tile): held hidden while their flag is cleared, and given back to
  // what their own rule offers when it is set again.
  auto* menu = static_cast<WorldMenu*>(worldMenu);
  // Each row holds the tutorial's flag, the button and whether the button's own rule would show it
  // now. Rows pair with tutorialHeld_ by position, as above.
  const std::tuple<bool, Platform::SceneObject*, bool> held[] = {
      {flags.NextUnitVisible.Get(), footer ? object(footer->nextUnitButton) : nullptr,
       footer != nullptr && footer->NextUnitOffered()},
      {flags.HarvestQuickButtonVisible.Get(), menu ? object(menu->collectResButton) : nullptr,
       menu != nullptr && menu->Offered()},
  };
  for (std::size_t i = 0; i < tutorialHeld_.size(); ++i) {
    const auto& [visible, o, offered] = held[i];
    if (o == nullptr) continue;
    if (!visible) {
      // Repeated on each frame while the flag is cleared, because the button's own view may switch
      // it on again at any time, for example after a new selection.
      if (o->ActiveSelf()) o->SetActive(false);
      tutorialHeld_[i] = true;
    } else if (tutorialHeld_[i]) {
      // Runs once, on the first frame after the flag is set again. If the next-unit button was
      // held and no unit is on offer by then, it stays hidden; if one is, it appears. Later frames
      // skip this, leaving the button to its own rule.
      tutorialHeld_[i] = false;
      o->SetActive(offered);
    }
  }
}

void GameUiView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void GameUiView::OnBind() {
  if (!Live()) return;
  CorePlay* m = Model();
  BindHolderEventNotify(&m->TurnNumber, [this](auto&, const int& turn, const int&) { UpdateTurnLabel(turn); });
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(chargesPerRound));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(endingPhaseAnimationView));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(economyParametersView));
  if (playersStatusListView != nullptr) {
    // Set before the list is bound, so that the match is already there when the list view starts
    // building from the statuses.
    playersStatusListView->corePlay = m;
    // The shared pointer is built on an empty owner, so it points at the match's own list without
    // owning or ever deleting it. The match must therefore outlive this binding.
    BindBindable(std::shared_ptr<Common::DataKeepers::ObsList<MatchClient::PlayerStatus>>(std::shared_ptr<void>{}, &m->PlayerStatuses),
                 playersStatusListView);
  }
  BindListEvent(&m->PlayerStatuses, [this](const auto&, const auto&) {
    if (playersStatusListObject != nullptr) playersStatusListObject->SetActive(Play().PlayerStatuses.Count() > 0);
  });
  // The listener above covers later changes; this line sets the state for the players already
  // listed at bind.
  if (playersStatusListObject != nullptr) playersStatusListObject->SetActive(m->PlayerStatuses.Count() > 0);
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(notificationsView));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(switchPhaseView));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(railsBar));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(turnTimer));
  // The footer gets the phase button before its own bind, so the pointer is in place when its
  // OnBind runs.
  if (battleFooterView != nullptr) battleFooterView->phaseButtonView = phaseButtonView;
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(battleFooterView));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(techTreeButton));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(phaseButtonView));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(actionsBarView));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(unitBarView));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(cityIndicatorsView));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(cityNotifications));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(unitWorldMenu));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(animationController));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(phaseLineView));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(tokenRewards));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(raidLoot));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(worldMenu));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(fpsView));
  BindBindable(m, static_cast<Common::Bind::IBindable<HudModel>*>(selectedDebugIndicator));
  // This child takes the whole screen view as its model, not the match, and is bound after the
  // views that take the match.
  BindBindable(this, static_cast<Common::Bind::IBindable<GameUiView*>*>(recordUiView));
  BindClick(settingsButton, [this] { OnSettingsButtonClick(); });
  // The developer shortcuts are offered only where the transport accepts developer actions
  // (a developer build or a test room); the authority refuses them everywhere else.
  const bool developer = m->CoreController && m->CoreController->AllowsDeveloperActions();
  BindClick(autoBattleWin, [this] { Play().CoreController->ForceDebugFinish(true); });
  BindClick(autoBattleLose, [this] { Play().CoreController->ForceDebugFinish(false); });
  BindClick(cheatGameButton, [this] {
    Play().Services().Views->Show(ViewType::Popup_CheatsGamePopup, Core::View::ViewModel::Value(true), ViewLayer::Popups);
  });
  // With no core controller the developer flag is false as well, so these buttons are hidden then
  // too.
  for (auto* b : {autoBattleWin, autoBattleLose, cheatGameButton}) {
    if (b != nullptr) b->Object().SetActive(developer);
  }
  // Written from the game state after the bindings, so the label is filled even before the turn
  // number first changes.
  UpdateTurnLabel(m->GameState->TurnInfo->TurnNumber);
  if (railsSkipButton != nullptr) {
    // The button's model is the rails chains alone, so the match is passed separately, and first.
    railsSkipButton->corePlay = m;
    BindBindable(m->RailsChains.get(), static_cast<Common::Bind::IBindable<MatchClient::RailsChains*>*>(railsSkipButton));
  }
}

void GameUiView::UpdateTurnLabel(int turnNumber) {
  // Turns are stored from 0 and shown from 1: a stored 4 reads "5", and a negative number is
  // raised to 0 and reads "1".
  if (turnValue != nullptr) turnValue->SetText(std::to_string(std::max(turnNumber, 0) + 1));
  if (totalTurnsLabel == nullptr) return;
  const auto& info = *Play().GameState->GameInfo;
  const bool limited = CommonsEntity::CoreGame::GameTypeEnumExtension::IsLimitedByTerns(info.TypeGame);
  // The total is shown just for game types with a turn limit; with a limit of 30 the two labels
  // read "5" and "/30".
  totalTurnsLabel->Object().SetActive(limited);
  if (limited) totalTurnsLabel->SetText("/" + std::to_string(info.MaxCountStep));
}

void GameUiView::OnSettingsButtonClick() {
  Play().Services().Views->Show(ViewType::Popup_MenuPopup, nullptr, ViewLayer::Popups);
}

void GameUiView::Update() {
  // Comes before the key test, which returns on nearly all frames and would otherwise keep the
  // tutorial flags from being applied.
  if (IsBound() && Live()) ApplyTutorialVisibility();
  if (!IsBound() || !Live() || !Host().GetInput().GetKeyDown(Platform::KeyCode::Escape)) return;
  // The popup queries below are made on the concrete Views class, so with a different
  // implementation, or none, Escape does nothing.
  auto* views = dynamic_cast<Core::View::Views*>(Play().Services().Views);
  if (views == nullptr) return;
  // Escape leaves open what must be answered through its own buttons: the level-up reward, and
  // the end of the match, whose done button leads to the results once the report is answered.
  if (!views->IsShownPopup()) {
    // With no popup open, Escape acts like the settings button; with one open it closes that
    // popup, so pressing it twice opens the menu and shuts it again.
    OnSettingsButtonClick();
  } else if (!views->IsShown(ViewType::Popup_CityLevelUpPopup) && !views->IsShown(ViewType::Game_BattleResultsTransitionScreen)) {
    views->HidePopup();
  }
}

// Made and destroyed here, not inline in the header: the hud's record source makes every view,
// and an inline constructor compiled the view's bindable bases and members there.
GameUiView::GameUiView() = default;
GameUiView::~GameUiView() = default;

}  // namespace Torvane::Quarn::Game::Ui
