/*
 * Accepts or refuses a terraforming order during planning. PrepareValidate checks the player, type
 * and tile, then PrepareTerraforming records the order in the state. The event announces the
 * preparation, while the work itself is done later by TileUpkeepSteps::Terraforming.
 */
#include "turn_engine/handlers/tiles/TerraformingPhaseEventHandler.h"

#include <typeinfo>

#include "model/intents/RecordText.h"
#include "model/intents/items/TerraformingIntent.h"
#include "model/phase_events/items/PrepareTerraformingPhaseEvent.h"
#include "model/state/game/GameState.h"
#include "rules/tiles/TerraformingRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using CommonsEntity::RecordText::Of;

PhaseEventList TerraformingPhaseEventHandler::PerformIntent(
    const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent, NotValidIntentChannel& onNotValidIntent) {
  auto terraforming = std::dynamic_pointer_cast<CommonsEntity::Intents::Items::TerraformingIntent>(intent);
  // A wrong intent type throws, as the reference cast does in the neighbouring handlers. The
  // shared pointer form is used because PrepareTerraforming takes the intent as a pointer.
  if (!terraforming) throw std::bad_cast();
  const std::string what = "pl=" + Of(terraforming->PlayerId) + " type=" + Of(terraforming->TerraformingType) +
                           " tile=" + Of(terraforming->Tile);
  ActionBlockReason reason = ActionBlockReason::None;
  if (!Terraforming::TerraformingRules::PrepareValidate(gameState, terraforming->PlayerId,
                                                        terraforming->TerraformingType, terraforming->Tile, reason)) {
    return NotValid(*intent, onNotValidIntent, Of(reason),
                    "NotValid terraforming " + what + " intent " + Of(intent->Id) + " - " + Of(reason));
  }
  Terraforming::TerraformingRules::PrepareTerraforming(gameState, terraforming->PlayerId, terraforming);
  auto event = std::make_shared<CommonsEntity::PhaseEvents::Items::PrepareTerraformingPhaseEvent>();
  event->PlayerId = terraforming->PlayerId;
  event->Tile = terraforming->Tile;
  // The event carries the terraforming type in its ResourceGatheringType field.
  event->ResourceGatheringType = terraforming->TerraformingType;
  LogValid("Terraforming " + what);
  return GetEventList(std::move(event));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
