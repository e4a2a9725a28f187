/*
 * Checks an order to destroy a building and prepares it, leaving the destruction itself to the
 * upkeep step. The building's present owner is looked up first, then the rules validate the order,
 * then the unit's round data is consulted. A refusal ends in NotValid. An accepted order is
 * recorded by PrepareDestroyBuilding and answered with a prepare event.
 */
#include "turn_engine/handlers/tiles/DestroyBuildingHandler.h"

#include <typeinfo>

#include "model/intents/RecordText.h"
#include "model/intents/items/DestroyBuildingIntent.h"
#include "model/phase_events/items/PrepareDestroyBuildingPhaseEvent.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/buildings/DestroyBuildingRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using Buildings::DestroyBuildingBlockReason;
using Buildings::DestroyBuildingRules;
using CommonsEntity::RecordText::Of;

PhaseEventList DestroyBuildingHandler::PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                                                     NotValidIntentChannel& onNotValidIntent) {
  auto destroy = std::dynamic_pointer_cast<CommonsEntity::Intents::Items::DestroyBuildingIntent>(intent);
  // The pointer form of the cast yields null on a wrong type, so the exception is thrown by hand.
  // The shared pointer is needed later by PrepareDestroyBuilding.
  if (!destroy) throw std::bad_cast();
  auto& player = *CommonsEntity::CoreGame::GameStateExtention::GetPlayer(gameState, destroy->PlayerId);
  // The owner is whoever holds the building now, not the player the order names.
  const auto owner = DestroyBuildingRules::GetOwner(gameState, destroy->BuildingId);
  // Without an owner the player named in the order stands in, which serves just the refusal's log
  // line.
  const auto ownerId = owner ? owner->Id : destroy->DestroyBuildingPlayerId;
  // This start value is the answer when there is no owner, since Validate is then skipped.
  // Validate must therefore set None when it passes, or the order is refused below.
  DestroyBuildingBlockReason reason = DestroyBuildingBlockReason::NoBuilding;
  const bool valid =
      owner && DestroyBuildingRules::Validate(gameState, player, destroy->UnitId, *owner, destroy->BuildingId, reason);
  // A unit destroys one building a turn; its first order holds it until upkeep.
  if (valid && player.Units.Get(destroy->UnitId)->RoundData->IsDestroyBuilding) {
    reason = DestroyBuildingBlockReason::UnitDestroysBuilding;
  }
  if (!valid || reason != DestroyBuildingBlockReason::None) {
    return NotValid(*intent, onNotValidIntent, Of(reason),
                    "Reject destroy building - player " + Of(destroy->PlayerId) + "; steal player " + Of(ownerId) +
                        "; building id " + Of(destroy->BuildingId) + " - " + Of(reason));
  }
  const auto detail = DestroyBuildingRules::PrepareDestroyBuilding(gameState, player, destroy);
  LogValid("Destroy building - player " + Of(destroy->PlayerId) + "; steal player " + Of(ownerId) + "; building id " +
           Of(destroy->BuildingId));
  auto event = std::make_shared<CommonsEntity::PhaseEvents::Items::PrepareDestroyBuildingPhaseEvent>();
  event->PlayerId = destroy->PlayerId;
  event->DestroyingBuildingOwner = ownerId;
  event->BuildingId = destroy->BuildingId;
  event->Tile = detail.BuildingPosition;
  event->UnitId = destroy->UnitId;
  return GetEventList(std::move(event));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
