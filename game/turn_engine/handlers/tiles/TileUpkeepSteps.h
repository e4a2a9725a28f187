#pragma once
// The upkeep steps of the tile rules: the terraforming prepared in planning, the destruction of
// the buildings units were ordered to destroy, and the automatic roads. Including this header
// registers them with the turn engine's calculators.
#include "turn_engine/calculators/PhaseSteps.h"

namespace Torvane::CoreGameLogic::CoreRules {

struct TileUpkeepSteps {
  static PhaseEventList Terraforming(StepContext& context);
  static PhaseEventList DestroyBuildings(StepContext& context);
  static PhaseEventList AutoRoads(StepContext& context);
};

TORVANE_PHASE_STEP(UpkeepTerraforming, &TileUpkeepSteps::Terraforming);
TORVANE_PHASE_STEP(UpkeepDestroyBuildings, &TileUpkeepSteps::DestroyBuildings);
TORVANE_PHASE_STEP(UpkeepAutoRoads, &TileUpkeepSteps::AutoRoads);

}  // namespace Torvane::CoreGameLogic::CoreRules
