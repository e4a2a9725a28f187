/*
 * Forwards three upkeep steps to the tile, building and road rules, passing on the state and log
 * and returning their events.
 */
#include "turn_engine/handlers/tiles/TileUpkeepSteps.h"

#include "rules/buildings/DestroyBuildingRules.h"
#include "rules/roads/AutoRoadsRules.h"
#include "rules/tiles/TerraformingRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

PhaseEventList TileUpkeepSteps::Terraforming(StepContext& context) {
  // The qualifier names the namespace: lookup before :: ignores functions, so this method does not
  // hide it.
  return Terraforming::TerraformingRules().Terraforming(context.State, context.Log);
}

PhaseEventList TileUpkeepSteps::DestroyBuildings(StepContext& context) {
  return Buildings::DestroyBuildingRules().DestroyBuildings(context.State, context.Log);
}

PhaseEventList TileUpkeepSteps::AutoRoads(StepContext& context) {
  return AutoRoadsRules::Calculate(context.State, &context.Log);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
