/*
 * Turns a create-road intent into a road on the map and one phase event. RoadsRules::Verify
 * decides and fills the block reason. The state is changed after it agrees, and the event then
 * repeats the player and tile of the intent.
 */
#include "turn_engine/handlers/tiles/CreateRoadHandler.h"

#include "model/intents/RecordText.h"
#include "model/intents/items/CreateRoadIntent.h"
#include "model/phase_events/items/CreateRoadPhaseEvent.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "rules/roads/RoadsRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using CommonsEntity::RecordText::Of;

PhaseEventList CreateRoadHandler::PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                                                NotValidIntentChannel& onNotValidIntent) {
  const auto& road = dynamic_cast<const CommonsEntity::Intents::Items::CreateRoadIntent&>(*intent);
  // Built before the check because the refusal and the success line share it.
  const std::string what = "player " + Of(road.PlayerId) + " tile " + Of(road.Tile);
  RoadsBlockReason reason = RoadsBlockReason::Ok;
  if (!RoadsRules::Verify(gameState, road.PlayerId, road.Tile, reason)) {
    return NotValid(*intent, onNotValidIntent, Of(reason), "Create road validation failed " + what);
  }
  // GetPlayer's result is dereferenced unchecked, so this has to stay behind Verify.
  auto& player = *CommonsEntity::CoreGame::GameStateExtention::GetPlayer(gameState, road.PlayerId);
  RoadsRules::CreateRoad(gameState, player, road.Tile);
  LogValid("Create road " + what);
  return GetEventList(
      std::make_shared<CommonsEntity::PhaseEvents::Items::CreateRoadPhaseEvent>(road.PlayerId, road.Tile));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
