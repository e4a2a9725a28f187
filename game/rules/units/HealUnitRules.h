#pragma once
// A unit that rested this round and took no part in a fight gets hit points back at upkeep.
#include "rules/units/ActionBlockReasonHealUnit.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class HealUnitRules {
 public:
  HealUnitRules() = delete;

  // Not rested: IsNotCalled; hit by a shot or in melee this round: WasOnBattle; at full health:
  // NoNeedHeal; at 0 health: DeadBeforeHeal.
  static bool IsValid(const CommonsEntity::CoreGame::GameState& gameState, const CommonsEntity::CoreGame::Unit& unit,
                      ActionBlockReasonHealUnit& reason);
  // Adds the settings' heal amount, at most up to full health; marks the unit healed and fires
  // its Heal event with the amount. Trusts IsValid.
  static void HealUnit(const CommonsEntity::CoreGame::GameState& gameState, CommonsEntity::CoreGame::Unit& unit);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
