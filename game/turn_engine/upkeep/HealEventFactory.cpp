/*
 * Walks the player's units once, asks HealUnitRules whether each may heal, heals those that pass
 * and records an event for each of them. The rule decides and changes the health, while this code
 * adds the log lines and the events. A refused unit leaves at most a log line with the reason.
 */
#include "turn_engine/upkeep/HealEventFactory.h"

#include <string>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/phase_events/items/HealPhaseEvent.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/units/ActionBlockReasonHealUnit.h"
#include "rules/units/HealUnitRules.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::PhaseEvents::Items::HealPhaseEvent;

std::vector<std::shared_ptr<HealPhaseEvent>> HealEventFactory::Calculate(GameState& state, Player& player,
                                                                         CalculateLog* log) {
  std::vector<std::shared_ptr<HealPhaseEvent>> events;
  if (log != nullptr) {
    log->AddEvent("[Handler:HealEventFactory]Heal units calculator player " + PlayerExtensions::GetLogName(player));
  }
  for (const auto& [id, unit] : player.Units) {
    // Handed to IsValid to be filled in; it is read only in the branch that logs a refusal.
    ActionBlockReasonHealUnit reason = ActionBlockReasonHealUnit::None;
    if (HealUnitRules::IsValid(state, *unit, reason)) {
      // Must be read before HealUnit changes the unit in place, or the log would show the new
      // value twice. RealAttribute holds the current health and Attribute the maximum.
      const std::int32_t before = unit->RealAttribute->Health;
      HealUnitRules::HealUnit(state, *unit);
      if (log != nullptr) {
        log->AddEventWithIndent("[Handler:HealEventFactory]Heal unit " + unit->Id.ToString() + " oldHp " +
                                std::to_string(before) + " newHp " + std::to_string(unit->RealAttribute->Health) +
                                "(max hp" + std::to_string(unit->Attribute->Health) + ")");
      }
      // The event carries only the two ids, not the amount healed.
      events.push_back(std::make_shared<HealPhaseEvent>(player.Id, unit->Id));
    } else if (log != nullptr) {
      log->AddEventWithIndent("[Handler:HealEventFactory]No heal unit " + unit->Id.ToString() + " - " +
                              Common::IO::Serialize::EnumName(reason));
    }
  }
  return events;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
