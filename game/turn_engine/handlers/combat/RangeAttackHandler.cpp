/*
 * Resolves one shot in full before returning: the check, the attack on the state, then the
 * conversion of the attack's detail into an event. The event is filled from that detail and not
 * from the order, so it reports what the rules worked out.
 */
#include "turn_engine/handlers/combat/RangeAttackHandler.h"

#include "data_keepers/serialize/EnumInfo.h"
#include "model/intents/items/RangeAttackIntent.h"
#include "model/phase_events/items/RangeAttackPhaseEvent.h"
#include "model/state/game/GameState.h"
#include "rules/combat/RangeAttackRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using RangeAttack::RangeAttackReasonBlock;
using RangeAttack::RangeAttackRules;

PhaseEventList RangeAttackHandler::PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                                                 NotValidIntentChannel& onNotValidIntent) {
  const auto& shot = dynamic_cast<const CommonsEntity::Intents::Items::RangeAttackIntent&>(*intent);
  RangeAttackReasonBlock reason = RangeAttackReasonBlock::Ok;
  // The shooter and target are judged on the state as it is now, so this must stay directly before
  // the attack and not be done ahead for several shots.
  if (!RangeAttackRules::Validate(gameState, shot.PlayerId, shot.UnitId, shot.TargetTile, reason)) {
    const std::string name = Common::IO::Serialize::EnumName(reason);
    return NotValid(shot, onNotValidIntent, name,
                    "Range attack not validation intent id " + shot.Id.ToString() + " - " + name);
  }
  // Logged before the attack, which writes to the same log, so this line stands above whatever the
  // attack adds.
  LogValid("Range attack: intent id " + shot.Id.ToString());
  const auto detail = RangeAttackRules::Attack(gameState, shot.PlayerId, shot.UnitId, shot.TargetTile, &log);
  return GetEventList(ConvertDetailToPhaseEvent(detail));
}

// Needs only the detail, with no handler or game state, so it can be called on its own.
std::shared_ptr<CommonsEntity::PhaseEvents::Items::RangeAttackPhaseEvent> RangeAttackHandler::ConvertDetailToPhaseEvent(
    const RangeAttack::RangeAttackDetail& detail) {
  auto event =
      std::make_shared<CommonsEntity::PhaseEvents::Items::RangeAttackPhaseEvent>(detail.PlayerId, detail.UnitId);
  // The constructor takes just the player and the unit; the other fields must be set here, and a
  // new one in the detail reaches the event only if it is added here.
  event->TargetTile = detail.TargetTile;
  event->AttakerPositon = detail.AttakerPositon;
  event->UnitType = detail.UnitType;
  event->AffectedTiles = detail.AffectedTiles;
  event->SetDamages = detail.Damages;
  return event;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
