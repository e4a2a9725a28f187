#pragma once
// The tables a calculation works from: the intent handlers and the rule steps. Calculations of a
// match use the registered tables unless its host gives its own.
#include "turn_engine/calculators/PhaseSteps.h"
#include "turn_engine/handlers/IntentHandlerTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

struct CalculatorSetup {
  const IntentHandlerTable* Handlers = &IntentHandlerTable::Registered();
  const PhaseSteps* Steps = &PhaseSteps::Registered();
};

}  // namespace Torvane::CoreGameLogic::CoreRules
