#pragma once
// The rule steps that the phase calculators run around the intents, in the calculators' fixed
// order. Each step is a slot that the rule family behind it fills (see PhaseSteps); a slot left
// empty does nothing.
#include <cstdint>

namespace Torvane::CoreGameLogic::CoreRules {

enum class PhaseStep : std::uint8_t {
  // Planning.
  PlanningExchangeTiles,    // before any intent: enemy units that would swap tiles
  PlanningSeenTilesStart,   // per player, before its intents: the tiles it sees now
  PlanningSeenTilesEvent,   // per player, after every player's intents: its seen-tiles event
  PlanningSpeedBonus,       // per player, after the intents: the speed bonus
  // Gap (the dead are removed right after the wild swing).
  GapWildSwing,
  // Melee.
  MeleeBattles,
  // Upkeep.
  UpkeepSeenTilesStart,     // per player, first
  UpkeepHeal,               // per player, after every player's (absent) intents
  UpkeepCaptures,
  UpkeepTerraforming,
  UpkeepDestroyBuildings,
  UpkeepEndGame,
  UpkeepMeetEnemyBonus,
  UpkeepPreDefinedBehaviour,
  UpkeepAutoRoads,
  // (the intent queue is emptied here)
  UpkeepFinishTurn,
  UpkeepSeenTilesEvent,     // per player, last
  Count
};

}  // namespace Torvane::CoreGameLogic::CoreRules
