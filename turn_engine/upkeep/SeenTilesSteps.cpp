/*
 * Passes both steps on to the one SeenTilesContentEventFactory held by the context, working on the
 * context's current player; the start step only remembers tiles and returns no events, the closing
 * step returns exactly one.
 */
#include "turn_engine/upkeep/SeenTilesSteps.h"

#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "turn_engine/upkeep/SeenTilesContentEventFactory.h"

namespace Torvane::CoreGameLogic::CoreRules {

PhaseEventList SeenTilesSteps::OnStartPhase(StepContext& context) {
  context.Local<SeenTilesContentEventFactory>().OnStartPhase(*context.Player);
  return {};
}

PhaseEventList SeenTilesSteps::SeenTiles(StepContext& context) {
  PhaseEventList events;
  events.push_back(context.Local<SeenTilesContentEventFactory>().Create(context.State, *context.Player, context.Log));
  return events;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
