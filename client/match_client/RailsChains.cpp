/*
 * Orders the local player's units and cities for the rails bar and carries out the end of the
 * step. Entering the planning phase rebuilds the unit and city chains, and entering the gap phase
 * rebuilds the chain of units that can shoot. FinishTurn does not end the step itself while a
 * chain has entries: it sets waitingClear_ and asks the bar to play its clearing. When the bar
 * reports StopClearChainSpace, the subscription made in OnStartGame tells PhaseController that the
 * step is finished and empties the chains.
 */
#include "match_client/RailsChains.h"
#include "match_client/RuleFamilies.h"

#include <vector>

#include "match_client/PhaseSequencer.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "rules/combat/RangeAttackReasonBlock.h"
#include "rules/combat/RangeAttackRules.h"

namespace Torvane::MatchClient {

using CommonsEntity::CoreGame::UnitExt;

namespace {
// The rails order: the first item by `first` (the last of equal values in dictionary order),
// then again and again the nearest to the last taken by truncated distance (the last of equal
// distances).
template <class T, class Key>
std::vector<std::shared_ptr<T>> RailsOrder(std::vector<std::shared_ptr<T>> items, Key first) {
  std::vector<std::shared_ptr<T>> order;
  if (items.empty()) return order;
  std::size_t best = 0;
  for (std::size_t i = 1; i < items.size(); ++i) {
    // The >= lets a later equal item win: health values 5, 9, 9 start the order with the second 9.
    if (first(*items[i]) >= first(*items[best])) best = i;
  }
  order.push_back(items[best]);
  // Erasing shifts the rest without reordering it, which the tie rule depends on; swapping with
  // the last element would change which of two equal items wins.
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(best));
  while (!items.empty()) {
    const auto& last = order.back()->Position;
    std::size_t next = 0;
    for (std::size_t i = 1; i < items.size(); ++i) {
      // Distance is measured from the item taken last, not from the first one, so the order walks
      // from neighbour to neighbour.
      if (last.Distance(items[i]->Position) <= last.Distance(items[next]->Position)) next = i;
    }
    order.push_back(items[next]);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(next));
  }
  return order;
}
}  // namespace

void RailsChains::OnStartGame() {
  ClearChains();
  waitingClear_ = false;
  subs_.Add(corePlay.State, [this](auto&, const CorePlayState& state, const CorePlayState&) {
    if (state == CorePlayState::PlaningPhase) {
      BuildPlanningChains();
    } else if (state == CorePlayState::GapPhase) {
      BuildGapChain();
    }
  });
  subs_.Add(corePlay.UnitEvents, [this](const UnitsEventType& type, const std::shared_ptr<Unit>& unit) {
    if (!unit || unit->PlayerId != corePlay.PlayerId) return;
    if (type == UnitsEventType::StartMoveAnimation) {
      corePlay.Selection->SelectUnit(nullptr);
    } else if (type == UnitsEventType::FinishMoveAnimation) {
      SelectNextUnitOrCity();
    }
  });
  subs_.Add(RailsAnimationState, [this](auto&, const RailsAnimationStateEnum& state, const RailsAnimationStateEnum&) {
    // A clearing that FinishTurn did not request must not end the step, hence the check of the
    // flag.
    if (state != RailsAnimationStateEnum::StopClearChainSpace || !waitingClear_) return;
    // Reset before FinishStep, so that another StopClearChainSpace raised meanwhile cannot finish
    // the step twice.
    waitingClear_ = false;
    corePlay.PhaseController->FinishStep();
    ClearChains();
  });
}

void RailsChains::ClearChains() {
  PlaningChain.Clear();
  GapChain.Clear();
  CitiesChain.Clear();
}

void RailsChains::BuildPlanningChains() {
  SkipedInRound = false;
  const auto& player = corePlay.UserPlayer();
  PlaningChain.Clear();
  std::vector<std::shared_ptr<Unit>> units;
  for (const auto& [id, unit] : player.Units) units.push_back(unit);
  // A unit without attributes counts as health 0, so it opens the chain only if no other unit has
  // more.
  const auto unitOrder = RailsOrder(std::move(units), [](const Unit& u) { return u.Attribute ? u.Attribute->Health : 0; });
  if (!unitOrder.empty()) PlaningChain.AddRange(unitOrder);

  CitiesChain.Clear();
  std::vector<std::shared_ptr<City>> cities;
  for (const auto& [id, city] : player.Cities) cities.push_back(city);
  const auto cityOrder = RailsOrder(std::move(cities), [](const City& c) { return c.Level.Get(); });
  if (!cityOrder.empty()) CitiesChain.AddRange(cityOrder);
}

// Keeps the order of the player's unit map; the nearest-neighbour order is used for planning only.
// The block reason is required by the rule call and not used here.
void RailsChains::BuildGapChain() {
  GapChain.Clear();
  for (const auto& [id, unit] : corePlay.UserPlayer().Units) {
    RangeAttackReasonBlock reason{};
    if (UnitExt::IsRange(*unit) && RangeAttackRules::IsUnitCanRangeAttack(*corePlay.GameState, *unit, reason)) {
      GapChain.Add(unit);
    }
  }
}

bool RailsChains::IsUnitDidAction(const Unit& unit) const {
  if (corePlay.State.Get() != CorePlayState::GapPhase) return CommonsEntity::CoreGame::RailsExtention::IsDidAction(unit);
  if (!unit.RoundData->IsTakingPartInRangedBattle) return false;
  // With a limit of 2 shots, a unit that has fired once is still open and counts as done after the
  // second.
  return unit.RoundData->RangeAttackCount >= RangeAttackRules::GetMaxRangeAttackCount(*corePlay.GameState, unit);
}

void RailsChains::SkipAllAction() {
  // A copy: resting a unit may change what listeners of the chain do.
  std::vector<std::shared_ptr<Unit>> chain(PlaningChain.begin(), PlaningChain.end());
  for (const auto& unit : chain) {
    if (!CommonsEntity::CoreGame::RailsExtention::IsDidAction(*unit)) corePlay.Interaction->PrepareHealIntent(unit);
  }
  // A second press in the same round still rests units that have not acted but does not end the
  // step again; the next planning phase resets the flag.
  if (SkipedInRound) return;
  SkipedInRound = true;
  FinishTurn();
}

void RailsChains::FinishTurn() {
  corePlay.Selection->DeSelectAll();
  // With nothing on the bar there is no clearing to wait for, so the step ends at once. One entry
  // in one chain is enough to take the animated path.
  if (PlaningChain.Count() == 0 && GapChain.Count() == 0 && CitiesChain.Count() == 0) {
    corePlay.PhaseController->FinishStep();
    return;
  }
  // Set before the event is fired, because a listener may finish the clearing inside the Fire call
  // and the flag must already be there.
  waitingClear_ = true;
  corePlay.AnimationController->AnimationStartEvent.Fire(AnimationsEventType::ClearRails);
}

}  // namespace Torvane::MatchClient
