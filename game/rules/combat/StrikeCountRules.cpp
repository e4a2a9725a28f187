/*
 * Works out melee strikes from a unit's StrikeCount, its abilities and whether it has moved, then
 * stores the counts in a battle and reports the largest.
 */
#include "rules/combat/StrikeCountRules.h"

#include <algorithm>
#include <string>

#include "model/state/unit/Unit.h"
#include "rules/combat/BattleEntity.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules::MeleeBattle {

std::int32_t StrikeCountRules::GetCountStrikeForUnit(const CommonsEntity::CoreGame::Unit& unit, CalculateLog* log) {
  const auto& real = *unit.RealAttribute;
  const bool moved = unit.RoundData->IsAnyMoved();
  std::int32_t n = real.StrikeCount;
  if (log != nullptr) log->AddEventWithIndent2("Base strike " + std::to_string(n));
  // The two bonuses test opposite values of `moved`, so at most one applies: a StrikeCount of 2
  // with both abilities gives 3 either way, never 4.
  if (real.Ability->IsCharge && moved) {
    ++n;
    if (log != nullptr) log->AddEventWithIndent3("IsCharge and moved (+1)");
  }
  if (real.Ability->IsFortify && !moved) {
    ++n;
    if (log != nullptr) log->AddEventWithIndent3("IsFortify and not moved (+1)");
  }
  // A negative StrikeCount ends at 0: -2 with a charge bonus is -1, raised to 0.
  n = std::max(n, 0);
  if (log != nullptr) log->AddEventWithIndent2("Result count strike " + std::to_string(n));
  return n;
}

void StrikeCountRules::UpdateStrikesCount(BattleEntity& battle, std::int32_t& max, CalculateLog* log) const {
  if (log != nullptr) log->AddEventWithIndent("Calculate count strike");
  max = 0;
  for (auto& entry : battle.Units) {
    // Null keeps the per-unit breakdown out of the battle's log.
    entry.StrikeCount = GetCountStrikeForUnit(*entry.Unit, nullptr);
    if (log != nullptr) log->AddEventWithIndent2("Unit " + entry.Unit->Id.ToString());
    max = std::max(max, entry.StrikeCount);
  }
  if (log != nullptr) log->AddEventWithIndent("Max count strike " + std::to_string(max));
}

}  // namespace Torvane::CoreGameLogic::CoreRules::MeleeBattle
