/*
 * Runs the scripted unit creations due in the current turn, player by player, and answers one
 * event per created unit. Calculate picks the due actions, CalculatePlayer executes them in their
 * stored order, and ExecuteCreateUnitAction builds the unit and its event. The first failure ends
 * the whole run, later players included. Nothing done before it is undone here, so the error
 * carries the events gathered so far.
 */
#include "rules/scripted/PreDefinedBehaviourRules.h"

#include <cstdint>
#include <typeinfo>

#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerPreDefinedBehaviour.h"
#include "model/state/unit/Unit.h"
#include "rules/units/UnitFactory.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::PhaseEvents::Items::CreateUnitPhaseEvent;

PreDefinedBehaviourRules::Events PreDefinedBehaviourRules::Calculate(ServerGameState& state, CalculateLog&) {
  Events events;
  const std::int32_t turn = state.TurnInfo->TurnNumber;
  for (const auto& [id, player] : state.Players) {
    Actions due;
    for (const auto& action : player->PlayerPreDefinedBehaviourCollection) {
      // The round must match exactly: an action whose round has passed is not caught up later.
      if (action->Round == turn) due.push_back(action);
    }
    if (due.empty()) continue;
    try {
      CalculatePlayer(state, *player, due, events);
    } catch (const std::exception& e) {
      std::string message = std::string("A scripted action of player ") + id.ToString() + " failed: " + e.what();
      if (!events.empty()) {
        message += "; units created before it:";
        for (const auto& event : events) {
          // The cast holds because ExecuteCreateUnitAction is the only source of these events and
          // makes no other type.
          message += " " + static_cast<const CreateUnitPhaseEvent&>(*event).UnitId.ToString();
        }
      }
      // The list is moved into the error, so the message naming its units has to be finished
      // first.
      throw PreDefinedBehaviourError(message, std::move(events));
    }
  }
  return events;
}

void PreDefinedBehaviourRules::CalculatePlayer(GameState& state, Player& player, const Actions& actions,
                                               Events& events) {
  for (const auto& action : actions) {
    if (action->actionType != PlayerPreDefinedBehaviourActionType::CreateUnit) {
      throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'actionType')");
    }
    // Events go into the caller's list after each action, so if the third action throws, those of
    // the first two are already there for the error.
    for (auto& event : ExecuteCreateUnitAction(state, player, *action)) events.push_back(std::move(event));
  }
}

PreDefinedBehaviourRules::Events PreDefinedBehaviourRules::ExecuteCreateUnitAction(
    GameState& state, Player& player, const PlayerPreDefinedBehaviour& action) {
  const auto* params = dynamic_cast<const PlayerPreDefinedBehaviourCreateUnitParams*>(action.actionParameter.get());
  // Missing parameters and parameters of another type both end here, before a unit is made.
  if (params == nullptr) throw std::bad_cast();
  const Common::Guid unitId = Common::Guid::NewGuid();
  std::shared_ptr<Unit> unit;
  Common::Guid cityId;
  if (player.Cities.Count() > 0) {
    // The first city becomes the unit's home, but the unit is placed at the scripted position.
    // Without a city the unit is made homeless and the event carries the default cityId.
    City& home = *player.Cities.begin()->second;
    cityId = home.Id();
    unit = UnitFactory::GenerateUnit(params->UnitType, player, params->Position, unitId, home, *state.GameSettings);
  } else {
    unit = UnitFactory::GenerateUnit(params->UnitType, player, params->Position, unitId, *state.GameSettings);
  }
  player.StatisticsManager->OnCreateUnit(*unit);
  unit->RoundData->IsBorn = true;
  Events events;
  events.push_back(
      std::make_shared<CreateUnitPhaseEvent>(player.Id, cityId, params->Position, params->UnitType, unit->Id));
  return events;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
