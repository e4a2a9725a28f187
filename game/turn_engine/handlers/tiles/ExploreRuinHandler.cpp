/*
 * Carries out a unit's exploration of a ruin. The player, unit and target are validated, then
 * ExploreRuinRules::Explore runs with a seed issued for that player. The reward it returns travels
 * in the event, so a reader of the event need not work it out again.
 */
#include "turn_engine/handlers/tiles/ExploreRuinHandler.h"

#include "model/intents/RecordText.h"
#include "model/intents/items/ExploreRuinsIntent.h"
#include "model/phase_events/items/ExploreRuinsPhaseEvent.h"
#include "model/state/game/GameState.h"
#include "rules/ruins/ExploreRuinRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using CommonsEntity::RecordText::Of;

PhaseEventList ExploreRuinHandler::PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                                                 NotValidIntentChannel& onNotValidIntent) {
  const auto& explore = dynamic_cast<const CommonsEntity::Intents::Items::ExploreRuinsIntent&>(*intent);
  ExploreRuinBlockReason reason = ExploreRuinBlockReason::None;
  // Must precede Explore, which changes the state and uses a seed; a refused order reaches
  // neither.
  if (!ExploreRuinRules::Validate(gameState, explore.PlayerId, explore.UnitId, explore.Target, reason)) {
    return NotValid(*intent, onNotValidIntent, Of(reason),
                    "NotValid explore ruin validation! player " + Of(explore.PlayerId) + "; Unit " +
                        Of(explore.UnitId) + "; to " + Of(explore.Target));
  }
  // The seed is obtained through IssuedSeed instead of being drawn here, which keeps the source of
  // chance outside this handler.
  const auto detail =
      ExploreRuinRules::Explore(gameState, explore.PlayerId, explore.UnitId, explore.Target, IssuedSeed(explore.PlayerId));
  auto event = std::make_shared<CommonsEntity::PhaseEvents::Items::ExploreRuinsPhaseEvent>();
  event->PlayerId = explore.PlayerId;
  event->UnitId = explore.UnitId;
  event->Target = explore.Target;
  event->Reward = detail.Reward;
  LogValid("ExploreRuinRules: player " + Of(explore.PlayerId) + "; Unit " + Of(explore.UnitId) + "; from " +
           Of(detail.Target) + " to " + Of(detail.UnitId) + " - " + Of(reason) + ";");
  return GetEventList(std::move(event));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
