/*
 * Removes a building on its owner's order and reports where it stood. Validation comes first and
 * supplies the block reason. The removal then returns a detail from which the event takes the city
 * and tile.
 */
#include "turn_engine/handlers/tiles/DisassembleBuildingEventFactory.h"

#include "model/intents/RecordText.h"
#include "model/intents/items/DisassembleBuildingIntent.h"
#include "model/phase_events/items/DisassembleBuildingPhaseEvent.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "rules/buildings/DisassembleBuildingRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using Buildings::DisassembleBuildingBlockReason;
using Buildings::DisassembleBuildingRules;
using CommonsEntity::RecordText::Of;

PhaseEventList DisassembleBuildingEventFactory::PerformIntent(
    const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent, NotValidIntentChannel& onNotValidIntent) {
  const auto& disassemble = dynamic_cast<const CommonsEntity::Intents::Items::DisassembleBuildingIntent&>(*intent);
  DisassembleBuildingBlockReason reason = DisassembleBuildingBlockReason::None;
  // A refusal leaves before the state is changed, with the reason both sent to the channel and
  // written to the log.
  if (!DisassembleBuildingRules::Validate(gameState, disassemble.PlayerId, disassemble.BuildingId, reason)) {
    return NotValid(*intent, onNotValidIntent, Of(reason),
                    "NotValid disassemble building intentId " + Of(intent->Id) + " - " + Of(reason));
  }
  const auto detail = DisassembleBuildingRules::DisassembleBuilding(gameState, disassemble.BuildingId);
  auto event = std::make_shared<CommonsEntity::PhaseEvents::Items::DisassembleBuildingPhaseEvent>();
  event->PlayerId = disassemble.PlayerId;
  // The city comes from the rules' detail, not from the intent.
  event->CityId = detail.City->Id();
  event->BuildingId = disassemble.BuildingId;
  // Read after the building was taken apart, so the detail must still hold a usable building
  // object.
  event->Tile = detail.building->Position;
  // The food spent goes to the log and is not part of the event.
  LogValid("Remove building " + Of(disassemble.BuildingId) + " Spend  food " + std::to_string(detail.SpendFood));
  return GetEventList(std::move(event));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
