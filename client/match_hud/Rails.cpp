/*
 * Runs the slide of a screen element between shown and hidden as a machine of four states. Request
 * picks the move from the current state, and Start asks makeShow or makeHide for the tween and
 * hands it the end step that settles the state. showing_ and hiding_ hold the running tween of
 * each direction, and currentState tells observers where the element stands.
 */
#include "match_hud/Rails.h"

#include "match_hud/actions/ActionsBar.h"
#include "match_hud/WaitingView.h"
#include "app/LangIds.h"
#include "data_keepers/ToText.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/GapTargeting.h"
#include "match_client/RailsChains.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/city/City.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/enums/UnitEventType.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/economy/CoinRules.h"
#include "match_client/CameraCinematic.h"
#include "match_client/MatchServices.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "ui_toolkit/IViews.h"
#include <cstdio>
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::RailsBar {

void ElementSlide::Start(bool show) {
  currentState.Set(show ? GameUiElementAnimationState::MovingForShow : GameUiElementAnimationState::MovingForHide);
  // The end step captures this object, so the slide must outlive the tween that holds it.
  auto ended = [this, show] {
    (show ? showing_ : hiding_).reset();
    currentState.Set(show ? GameUiElementAnimationState::Shown : GameUiElementAnimationState::Hided);
  };
  auto& maker = show ? makeShow : makeHide;
  (show ? showing_ : hiding_) = maker ? maker(ended) : nullptr;
  // Without a maker, or when the maker returns no tween, the move ends at once, so the state
  // cannot stay at moving.
  if (!(show ? showing_ : hiding_)) ended();
}

// A request for the state already reached or being approached does nothing, so repeated calls do
// not restart a slide. For a hidden element, true starts the show; false halfway through finishes
// that show and then starts the hide.
void ElementSlide::Request(bool show) {
  const auto state = currentState.Get();
  if (state == GameUiElementAnimationState::Shown && !show) {
    Start(false);
  } else if (state == GameUiElementAnimationState::Hided && show) {
    Start(true);
  } else if (state == GameUiElementAnimationState::MovingForShow && !show) {
    // The running show jumps to its end position; its end step does not run.
    if (auto s = std::move(showing_)) s->Complete();
    // The hide starts only after the show was completed, so it sets out from the full shown
    // position and not from halfway.
    Start(false);
  } else if (state == GameUiElementAnimationState::MovingForHide && show) {
    if (auto s = std::move(hiding_)) s->Complete();
    Start(true);
  }
}

void ElementSlide::CompleteRunning() {
  for (auto* running : {&showing_, &hiding_}) {
    // The handle is moved out first, so the member is already empty while Complete runs and the
    // same tween cannot be completed twice.
    if (auto s = std::move(*running)) s->Complete();
  }
}

void ElementSlide::LeaveAtRest() {
  // Running tweens finish before the element is placed; a hide completed afterwards would carry it
  // away again.
  CompleteRunning();
  if (placeAtRest) placeAtRest();
  // Set whatever the state was before, so a hidden element counts as shown too.
  currentState.Set(GameUiElementAnimationState::Shown);
}

void ElementSlide::CompleteShowing() {
  if (auto s = std::move(showing_)) s->Complete();
}

void ElementSlide::CompleteHiding() {
  if (auto s = std::move(hiding_)) s->Complete();
}

// Lets go of both handles without completing or killing the tweens and without calling
// placeAtRest; only the state is put back.
void ElementSlide::Reset() {
  showing_.reset();
  hiding_.reset();
  currentState.Set(GameUiElementAnimationState::Shown);
}

}  // namespace Torvane::Quarn::Game::RailsBar
