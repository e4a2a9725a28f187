/*
 * Gathers a resource from a tile in the same call that validates the request. The event is filled
 * in two stages: first with what was asked, then with what
 * ResourceGatheringRules::ResourceGathering says came of it. A refusal does its own logging and
 * channel call and returns no events.
 */
#include "turn_engine/handlers/tiles/ResourceGatheringPhaseEventFactory.h"

#include "data_keepers/serialize/JsonSerialization.h"
#include "model/intents/RecordText.h"
#include "model/intents/items/ResourceGatheringIntent.h"
#include "model/phase_events/items/ResourceGatheringPhaseEvent.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "rules/tiles/ResourceGatheringRules.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules {

using CommonsEntity::RecordText::Of;
using Terraforming::ResourceGatheringBlockReason;
using Terraforming::ResourceGatheringRules;

PhaseEventList ResourceGatheringPhaseEventFactory::PerformIntent(
    const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent, NotValidIntentChannel& onNotValidIntent) {
  const auto& gathering = dynamic_cast<const CommonsEntity::Intents::Items::ResourceGatheringIntent&>(*intent);
  // Written before validation, so a refused request leaves this line in the log as well, followed
  // by its refusal.
  LogValid("ResourceGathering pl=" + Of(gathering.PlayerId) + " type=" + Of(gathering.ResourceGatheringType) +
           " tile=" + Of(gathering.Tile));
  ResourceGatheringBlockReason reason = ResourceGatheringBlockReason::Ok;
  if (!ResourceGatheringRules::Validate(gameState, gathering.PlayerId, gathering.ResourceGatheringType, gathering.Tile,
                                        reason)) {
    // This refusal's line is indented, so it is written here rather than through NotValid.
    log.AddEventWithCountIndent(
        1, "[Handler:" + Name() + "][NotValid]NotValid ResourceGathering " +
               ::Torvane::Utils::Serializable::JsonSerialization::Serialization(*intent, false, true, true) + " ");
    // Since NotValid is bypassed, the sender has to be told here. Dropping this call would leave
    // the refusal in the log alone.
    onNotValidIntent.Fire(
        CommonsEntity::NotValidIntentEventArgs(intent->PlayerId, intent->Id, intent->GetType(), Of(reason)));
    return {};
  }
  auto event = std::make_shared<CommonsEntity::PhaseEvents::Items::ResourceGatheringPhaseEvent>();
  event->PlayerId = gathering.PlayerId;
  event->ResourceGatheringType = gathering.ResourceGatheringType;
  event->Tile = gathering.Tile;
  // This call changes the state, so it must come after Validate and run once per intent.
  const auto detail = ResourceGatheringRules::ResourceGathering(gameState, gathering.PlayerId,
                                                                gathering.ResourceGatheringType, gathering.Tile);
  // These three fields describe the outcome and can be set only now, from the detail.
  event->IsEnvironmentResource = detail.IsEnvironmentResource;
  event->ResultResourceType = detail.ResultResourceType;
  event->ResultEnvironmentResourceType = detail.ResultEnvironmentResourceType;
  // Food, coin and cost are logged but not carried by the event.
  LogValid("ResourceGathering item: food=" + std::to_string(detail.Food) + " coin=" + std::to_string(detail.Coin) +
           " cost=" + std::to_string(detail.Cost) + " cityId=" + Of(detail.City->Id()));
  return GetEventList(std::move(event));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
