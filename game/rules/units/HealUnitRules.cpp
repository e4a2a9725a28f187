/*
 * Checks whether a unit may recover hit points from its round marks and its current health, then
 * adds them and announces the gain. The check changes nothing on the unit and the healing does not
 * repeat it, so the check has to come first.
 */
#include "rules/units/HealUnitRules.h"

#include <algorithm>
#include <any>

#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity::CoreGame;

bool HealUnitRules::IsValid(const GameState&, const Unit& unit, ActionBlockReasonHealUnit& reason) {
  const UnitRoundData& round = *unit.RoundData;
  const std::int32_t health = unit.RealAttribute->Health;
  if (!round.IsRested) {
    reason = ActionBlockReasonHealUnit::IsNotCalled;
  } else if (round.IsTakingDamageInRangedBattle || round.IsTakingPartInMeleeBattle) {
    // Tested before health, so a unit that fought and is down to 0 reports WasOnBattle, not
    // DeadBeforeHeal.
    reason = ActionBlockReasonHealUnit::WasOnBattle;
  } else if (health == unit.Attribute->Health) {
    reason = ActionBlockReasonHealUnit::NoNeedHeal;
  } else if (health == 0) {
    reason = ActionBlockReasonHealUnit::DeadBeforeHeal;
  } else {
    reason = ActionBlockReasonHealUnit::None;
  }
  return reason == ActionBlockReasonHealUnit::None;
}

void HealUnitRules::HealUnit(const GameState& gameState, Unit& unit) {
  // The smaller of the setting and the missing health: with a setting of 4, a unit at 8 of 10
  // gains 2.
  const std::int32_t amount = std::min(gameState.GameSettings->Core->CommandCoreParameters->CountAddHPHeal,
                                       unit.Attribute->Health - unit.RealAttribute->Health);
  unit.RealAttribute->Health += amount;
  unit.RoundData->IsHealed = true;
  unit.Events.Fire(UnitEventType::Heal, std::any(amount));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
