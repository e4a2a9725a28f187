/*
 * Replays another player's moves and teleports, and ranged shots, on the client's GameState. Moves
 * and teleports resolve the unit by player and id, fix a path, let the rules change the model and
 * then fire on the unit's own Events, so its listeners find the new state. TeleportActionHandler
 * reuses that lookup and swaps the rule and the event type. A change of type waits for the end of
 * the move animation through a one-shot listener.
 */
#include "match_client/UnitEventHandlers.h"

#include "match_client/CorePlay.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "model/phase_events/items/RangeAttackPhaseEvent.h"
#include "model/phase_events/items/TeleportPhaseEvent.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/combat/RangeAttackDetail.h"
#include "rules/units/MoveUnitRules.h"
#include "rules/units/TeleportUnitRules.h"
#include "rules/units/UnitAvailablePaths.h"
#include "rules/units/UnitPaths.h"

namespace Torvane::MatchClient {

using CommonsEntity::CoreGame::GameStateExtention;
using CommonsEntity::CoreGame::UnitEventType;
using CoreGameLogic::CoreRules::UnitMoveDetail;

namespace {
// Builds a path without any search: the target is its one step, and the start is held in
// StartPoint but not in Path. A jump from (2,3) to (7,7) gives Path {(7,7)}.
CommonsEntity::PathFinder::FoundPath Jump(const CommonsEntity::CoreGame::Tile& start,
                                          const CommonsEntity::CoreGame::Tile& target) {
  CommonsEntity::PathFinder::FoundPath path;
  path.StartPoint = start;
  path.EndPoint = target;
  path.Path = {target};
  return path;
}
}  // namespace

void ChangeTypeHandler::Handle(const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit) {
  // The listener has to know its own key to remove itself, but the key exists only once
  // AddListener has returned. The shared slot is therefore captured first and filled afterwards.
  auto key = std::make_shared<Common::DataKeepers::ListenerKey>();
  CorePlay* play = &corePlay_;
  // The listener is stored in the unit's own Events, so a shared_ptr captured here would form a
  // cycle and keep the unit alive.
  std::weak_ptr<CommonsEntity::CoreGame::Unit> weak = unit;
  *key = unit->Events.AddListener([play, weak, key](const UnitEventType& type, const std::any&) {
    if (type != UnitEventType::FinishMoveAnimation) return;
    auto unit = weak.lock();
    if (!unit) return;
    unit->Events.RemoveListener(*key);
    play->UnitEvents.Fire(UnitsEventType::ChangeUnitType, unit);
  });
}

std::shared_ptr<MoveActionHandler::Unit> MoveActionHandler::FindUnit(const PlayerId& playerId,
                                                                     const Common::Guid& unitId) const {
  const auto& player = corePlay.GameState->Players.At(playerId);
  const auto* unit = player->Units.Find(unitId);
  return unit ? *unit : nullptr;
}

void MoveActionHandler::Handle(const CommonsEntity::PhaseEvents::Items::MovePhaseEvent& event) {
  if (event.PlayerId == corePlay.PlayerId) return;
  MoveUnit(event.StartTile, event.TargetTile, event.PlayerId, event.UnitId, event.IsPushBack);
}

void MoveActionHandler::MoveUnit(const Tile& start, const Tile& target, const PlayerId& playerId,
                                 const Common::Guid& unitId, bool pushBack) {
  const auto unit = FindUnit(playerId, unitId);
  if (!unit) return;
  CoreGameLogic::CoreRules::UnitAvailablePaths search;
  // The search has to come before MoveModel, while the client copy still shows the unit as it was
  // before the move.
  const auto paths = search.GetAllPathsForUnit(*corePlay.GameState, *unit);
  const FoundPath* found = paths.GetPathToTile(target);
  // The client's own search may find no way to the target; the move is still applied, and shown as
  // a direct jump.
  const FoundPath path = found ? *found : Jump(start, target);
  if (pushBack) PushBackOtherUnit(start, target, playerId);
  MoveModel(*unit, target);
  // Read after MoveModel, as the rules have run by then, and before MoveView, so that the listener
  // is in place when the animation starts.
  if (unit->RoundData->IsChangeType) ChangeTypeHandler(corePlay).Handle(unit);
  MoveView(unit, path);
}

void MoveActionHandler::PushBackOtherUnit(const Tile& start, const Tile& target, const PlayerId& pushingPlayer) {
  for (const auto& other : GameStateExtention::GetUnitsInTile(*corePlay.GameState, start)) {
    if (other->PlayerId == pushingPlayer) continue;
    other->RoundData->IsWasPushedBack = true;
    // The position is written directly rather than through MoveUnitRules, so a pushed unit
    // produces no UnitMoveDetail and no UpdateUnitAnglePosition.
    other->Position = target;
    other->Events.Fire(UnitEventType::PushedBack, std::any(target));
  }
}

UnitMoveDetail MoveActionHandler::MoveModel(const Unit& unit, const Tile& target) {
  const UnitMoveDetail detail =
      CoreGameLogic::CoreRules::MoveUnitRules::Move(*corePlay.GameState, unit.PlayerId, unit.Id, target);
  corePlay.MapEvents.Fire(MapEventType::UpdateUnitAnglePosition, std::any(detail.StartPos));
  return detail;
}

void MoveActionHandler::MoveView(const std::shared_ptr<Unit>& unit, const FoundPath& path) {
  unit->Events.Fire(UnitEventType::Move, std::any(path));
}

void TeleportActionHandler::Handle(const CommonsEntity::PhaseEvents::Items::TeleportPhaseEvent& event) {
  if (event.PlayerId == corePlay.PlayerId) return;
  Teleport(event.StartTile, event.TargetTile, event.PlayerId, event.UnitId);
}

void TeleportActionHandler::Teleport(const Tile& start, const Tile& target, const PlayerId& playerId,
                                     const Common::Guid& unitId) {
  const auto unit = FindUnit(playerId, unitId);
  if (!unit) return;
  MoveModel(*unit, target);
  MoveView(unit, Jump(start, target));
  if (unit->RoundData->IsChangeType) ChangeTypeHandler(corePlay).Handle(unit);
}

UnitMoveDetail TeleportActionHandler::MoveModel(const Unit& unit, const Tile& target) {
  // Replaces the base step completely: the teleport rules run, and UpdateUnitAnglePosition is not
  // fired as it is for a move.
  return CoreGameLogic::CoreRules::TeleportUnitRules::Teleport(*corePlay.GameState, unit.PlayerId, unit.Id, target);
}

void TeleportActionHandler::MoveView(const std::shared_ptr<Unit>& unit, const FoundPath& path) {
  unit->Events.Fire(UnitEventType::Teleport, std::any(path));
}

void RangeAttackActionHandler::Handle(const CommonsEntity::PhaseEvents::Items::RangeAttackPhaseEvent& event) {
  CoreGameLogic::CoreRules::RangeAttack::RangeAttackDetail detail;
  detail.PlayerId = event.PlayerId;
  detail.UnitId = event.UnitId;
  detail.TargetTile = event.TargetTile;
  // AffectedTiles may be null in the event; the detail then keeps its default value.
  if (event.AffectedTiles) detail.AffectedTiles = *event.AffectedTiles;
  detail.AttakerPositon = event.AttakerPositon;
  detail.Damages = event.SetDamages;
  detail.UnitType = event.UnitType;
  const auto& player = corePlay_.GameState->Players.At(event.PlayerId);
  if (const auto* attacker = player->Units.Find(event.UnitId)) {
    auto& round = *(*attacker)->RoundData;
    // Counted before the event is fired, so listeners on the attacker already see this shot in
    // RangeAttackCount.
    ++round.RangeAttackCount;
    round.IsTakingPartInRangedBattle = true;
    (*attacker)->Events.Fire(UnitEventType::RangeAttack, std::any(detail));
  } else {
    // With no attacker in the client copy there is no unit channel to use, so the same detail goes
    // to the map's channel.
    corePlay_.MapEvents.Fire(MapEventType::ProjectileAttack, std::any(detail));
  }
}

}  // namespace Torvane::MatchClient
