#pragma once
// What a host may give a match controller besides the state: its clock, its AI, the tables of
// handlers and rule steps, and the seed of the match's random stream. Everything left empty takes
// the production default.
#include <cstdint>
#include <memory>
#include <optional>

#include "turn_engine/IClock.h"
#include "turn_engine/ICalculateAI.h"
#include "turn_engine/calculators/CalculatorSetup.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

struct CoreGameControllerOptions {
  // Null: the system clock.
  std::shared_ptr<IClock> Clock;
  // Null: a new AI from CalculateAIFactory (none installed: bots queue nothing).
  std::shared_ptr<ICalculateAI> AI;
  // The handler and step tables; the registered ones by default.
  CalculatorSetup Setup;
  // Null: derived from the match's IdBattle, so a stored match replays the same draws.
  std::optional<std::int32_t> Seed;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
