/*
 * Runs one player's part of a calculation. The two seen-tiles steps reach the same factory through
 * context.Local, so what the start step stores stays with the factory that later builds the event;
 * healing keeps nothing between calls.
 */
#include "turn_engine/upkeep/PlayerUpkeepSteps.h"

#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/phase_events/items/HealPhaseEvent.h"
#include "turn_engine/upkeep/HealEventFactory.h"
#include "turn_engine/upkeep/SeenTilesContentEventFactory.h"

namespace Torvane::CoreGameLogic::CoreRules {

PhaseEventList PlayerUpkeepSteps::OnStartPhase(StepContext& context) {
  context.Local<SeenTilesContentEventFactory>().OnStartPhase(*context.Player);
  return {};
}

// Create also refreshes the player's territories, so this step changes the state as well as
// reporting on it.
PhaseEventList PlayerUpkeepSteps::SeenTiles(StepContext& context) {
  PhaseEventList events;
  events.push_back(context.Local<SeenTilesContentEventFactory>().Create(context.State, *context.Player, context.Log));
  return events;
}

PhaseEventList PlayerUpkeepSteps::Heal(StepContext& context) {
  PhaseEventList events;
  for (auto& heal : HealEventFactory::Calculate(context.State, *context.Player, &context.Log)) {
    events.push_back(std::move(heal));
  }
  return events;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
