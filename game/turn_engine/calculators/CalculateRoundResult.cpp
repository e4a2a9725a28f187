/*
 * Merges a later calculator's answer into an earlier one: the state pointer is replaced, even by
 * null, and the line break is added even between empty logs.
 */
#include "turn_engine/calculators/CalculateRoundResult.h"

#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules {

void CalculateRoundResult::AddCalculateData(const CalculateRoundResult& other) {
  PhaseEvents.insert(PhaseEvents.end(), other.PhaseEvents.begin(), other.PhaseEvents.end());
  ResultState = other.ResultState;
  Log = Log + std::string(CalculateLog::NewLine) + other.Log;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
