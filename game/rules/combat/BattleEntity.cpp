/*
 * Sorts a battle's units into living and dead by health, keeps the living in their order and
 * announces each death.
 */
#include "rules/combat/BattleEntity.h"

#include <any>

#include "model/state/unit/Unit.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules {

void BattleEntity::ClearDead(CalculateLog* log) {
  std::vector<UnitInBattle> alive;
  std::vector<std::shared_ptr<CommonsEntity::CoreGame::Unit>> dead;
  for (auto& entry : Units) {
    if (entry.Unit->RealAttribute->Health >= 1) {
      alive.push_back(std::move(entry));
    } else {
      dead.push_back(entry.Unit);
    }
  }
  // The battle already holds only the living when the Die events fire; the copied pointers in the
  // dead list keep those units alive until then.
  Units = std::move(alive);
  for (const auto& unit : dead) {
    if (log != nullptr) log->AddEvent("Remove unit " + unit->Id.ToString() + " " + unit->Position.ToString());
    unit->Events.Fire(CommonsEntity::CoreGame::UnitEventType::Die, std::any());
  }
}

}  // namespace Torvane::CoreGameLogic::CoreRules
