/*
 * Gathers the headers through which the rule families register their intent handlers and phase
 * steps, so that all of them belong to one object file. Nothing here runs a rule: the includes do
 * the work, and the function below only gives other code a name to refer to. An include that looks
 * unused must therefore stay.
 */
#include "turn_engine/StandardRules.h"

// Each header below registers its handlers or steps; keep the list complete when a family adds one.
#include "turn_engine/handlers/cities/CaptureCityHandler.h"
#include "turn_engine/handlers/cities/DestroyCityHandler.h"
#include "turn_engine/handlers/cities/RewardPerDestroyCityHandler.h"
#include "turn_engine/handlers/combat/CombatSteps.h"
#include "turn_engine/handlers/combat/RangeAttackHandler.h"
#include "turn_engine/handlers/economy/CityTaxHandler.h"
#include "turn_engine/handlers/economy/InspirationHandler.h"
#include "turn_engine/handlers/economy/ResearchTechnologyHandler.h"
#include "turn_engine/handlers/growth/RewardPerUpCityCalculator.h"
#include "turn_engine/handlers/tiles/BuildPhaseEventFactory.h"
#include "turn_engine/handlers/tiles/CoreCheatHandler.h"
#include "turn_engine/handlers/tiles/CreateRoadHandler.h"
#include "turn_engine/handlers/tiles/DestroyBuildingHandler.h"
#include "turn_engine/handlers/tiles/DisassembleBuildingEventFactory.h"
#include "turn_engine/handlers/tiles/ExploreRuinHandler.h"
#include "turn_engine/handlers/tiles/PreDefinedActionHandler.h"
#include "turn_engine/handlers/tiles/ResourceGatheringPhaseEventFactory.h"
#include "turn_engine/handlers/tiles/TerraformingPhaseEventHandler.h"
#include "turn_engine/handlers/tiles/TileUpkeepSteps.h"
#include "turn_engine/handlers/units/CreateUnitHandler.h"
#include "turn_engine/handlers/units/ExchangeUnitTileRules.h"
#include "turn_engine/handlers/units/HealUnitHandler.h"
#include "turn_engine/handlers/units/MoveUnitHandler.h"
#include "turn_engine/handlers/units/SelectFirstUnitHandler.h"
#include "turn_engine/handlers/units/TeleportUnitHandler.h"
#include "turn_engine/upkeep/EconomySteps.h"
#include "turn_engine/upkeep/PlayerUpkeepSteps.h"
#include "turn_engine/upkeep/ScriptedSteps.h"

namespace Torvane::CoreGameLogic::CoreRules {

// The body is empty because a call only has to resolve to this object file. Keep the definition in
// this source: an inline body in the header would give the linker no reason to take the object.
void LinkStandardRules() noexcept {}

}  // namespace Torvane::CoreGameLogic::CoreRules
