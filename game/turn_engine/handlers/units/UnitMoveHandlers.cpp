// The move and the teleport handler: one shape, two rules.
#include <memory>

#include "app_base/CompositeFormat.h"
#include "model/intents/items/MoveIntent.h"
#include "model/intents/items/TeleportIntent.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "model/phase_events/items/TeleportPhaseEvent.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/units/MoveUnitRules.h"
#include "rules/units/TeleportUnitRules.h"
#include "turn_engine/handlers/units/MoveUnitHandler.h"
#include "turn_engine/handlers/units/TeleportUnitHandler.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity;
using Core::Format;

// Fills the event of a unit that moved from `start` to `target`, with its round flags.
template <class Event>
std::shared_ptr<Event> MoveEvent(const Intents::Items::MoveIntent& intent, const CoreGame::Unit& unit,
                                 const CoreGame::Tile& start, const CoreGame::Tile& target) {
  // Event can be any type with these seven fields; the move and the teleport event both fit, and a
  // TeleportIntent is accepted as the MoveIntent.
  auto event = std::make_shared<Event>();
  event->PlayerId = intent.PlayerId;
  event->UnitId = intent.UnitId;
  event->StartTile = start;
  event->TargetTile = target;
  // The flags are read at this moment. Callers that move the unit build the event afterwards, so a
  // flag changed by the move is included.
  event->IsChangeType = unit.RoundData->IsChangeType;
  event->IsPushBack = unit.RoundData->IsPushBack;
  return event;
}

// Returns the state's own unit, not a copy, so a reference taken before a move shows the new
// position after it. Player and unit must exist, hence the handlers call this only after
// validation.
const CoreGame::Unit& UnitOf(const CoreGame::GameState& state, const Intents::Items::MoveIntent& intent) {
  return *state.Players.At(intent.PlayerId)->Units.Get(intent.UnitId);
}

}  // namespace

// Works in a fixed order: validate, then deal with a pushed-back unit, then move, then build the
// event from the moved unit.
PhaseEventList MoveUnitHandler::PerformIntent(const std::shared_ptr<Intents::IIntent>& intent,
                                              NotValidIntentChannel& onNotValidIntent) {
  const auto& move = dynamic_cast<const Intents::Items::MoveIntent&>(*intent);
  MoveUnitBlockReason reason = MoveUnitBlockReason::Ok;
  if (!MoveUnitRules::ValidateMove(gameState, move.PlayerId, move.UnitId, move.Target, reason)) {
    return NotValid(*intent, onNotValidIntent, Common::IO::Serialize::EnumName(reason),
                    Format("NotValid move validation! player {0}; Unit {1}; to {2}", move.PlayerId, move.UnitId,
                           move.Target));
  }
  const CoreGame::Unit& unit = UnitOf(gameState, move);
  // This test follows validation, so a pushed-back unit whose target is no longer valid gets a
  // refusal and not a report of staying.
  if (unit.RoundData->IsWasPushedBack) {
    // The ordered target is ignored. A unit now on (3,4) with an order to (5,4) reports (3,4) to
    // (3,4).
    return GetEventList(MoveEvent<PhaseEvents::Items::MovePhaseEvent>(move, unit, unit.Position, unit.Position));
  }
  // unit refers to the live state, so after this call its Position is no longer the start tile;
  // detail keeps that tile for the event and the log.
  const UnitMoveDetail detail = MoveUnitRules::Move(gameState, move.PlayerId, move.UnitId, move.Target);
  // The event names the ordered target, while the log line below prints the position the unit
  // really has after the move.
  auto event = MoveEvent<PhaseEvents::Items::MovePhaseEvent>(move, unit, detail.StartPos, move.Target);
  // Format("Move: player {0}; Unit {1}; from {2} to {3} - {4};", ...) written out: one line per move.
  LogValid("Move: player " + Core::ToText(move.PlayerId) + "; Unit " + Core::ToText(move.UnitId) + "; from " +
           Core::ToText(detail.StartPos) + " to " + Core::ToText(unit.Position) + " - " + Core::ToText(reason) + ";");
  return GetEventList(std::move(event));
}

// Follows the same steps as the move handler and differs in the rules it asks, the event type and
// the answer for a pushed-back unit.
PhaseEventList TeleportUnitHandler::PerformIntent(const std::shared_ptr<Intents::IIntent>& intent,
                                                  NotValidIntentChannel& onNotValidIntent) {
  const auto& teleport = dynamic_cast<const Intents::Items::TeleportIntent&>(*intent);
  MoveUnitBlockReason reason = MoveUnitBlockReason::Ok;
  if (!TeleportUnitRules::ValidateTeleport(gameState, teleport.PlayerId, teleport.UnitId, teleport.Target, reason)) {
    return NotValid(*intent, onNotValidIntent, Common::IO::Serialize::EnumName(reason),
                    Format("NotValid  teleportation! player {0}; Unit {1}; to {2}", teleport.PlayerId,
                           teleport.UnitId, teleport.Target));
  }
  const CoreGame::Unit& unit = UnitOf(gameState, teleport);
  // The empty list means neither a jump nor a refusal: the channel is not called and no line is
  // logged. An invalid target has already been refused above, even for such a unit.
  if (unit.RoundData->IsWasPushedBack) return {};
  const UnitMoveDetail detail = TeleportUnitRules::Teleport(gameState, teleport.PlayerId, teleport.UnitId, teleport.Target);
  // As with a move, the start has to come from detail because unit already stands on its new tile.
  auto event = MoveEvent<PhaseEvents::Items::TeleportPhaseEvent>(teleport, unit, detail.StartPos, teleport.Target);
  LogValid(Format("Teleport: player {0}; Unit {1}; from {2} to {3};", teleport.PlayerId, teleport.UnitId,
                  detail.StartPos, unit.Position));
  return GetEventList(std::move(event));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
