/*
 * Lists the tiles a unit may teleport to, judges a single target and carries out the jump.
 * ValidateTeleport checks the unit first and then looks the target up in the same list that
 * GetAvaliableTeleportPosForUnit gives to other callers, so the two cannot disagree. Teleport
 * makes no check of its own, so validation has to come before it.
 */
#include "rules/units/TeleportUnitRules.h"

#include <algorithm>
#include <memory>

#include "model/queries/GameStateExtention.h"
#include "model/settings/RangeEntity.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/units/MoveUnitRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity::CoreGame;

bool TeleportUnitRules::ValidateTeleport(const GameState& gameState, const PlayerId& playerId,
                                         const Common::Guid& unitId, const Tile& target, MoveUnitBlockReason& reason) {
  const Unit* found = MoveUnitRules::FindUnit(gameState, playerId, unitId, reason);
  if (found == nullptr) return false;
  const Unit& unit = *found;
  // Each later test runs only while the reason is still Ok, so the first refusal is the one
  // reported.
  reason = MoveUnitRules::GetRoundBlockReason(unit);
  if (reason == MoveUnitBlockReason::Ok && !(unit.RealAttribute && unit.RealAttribute->TeleportAvalable())) {
    reason = MoveUnitBlockReason::NotTeleportationUnit;
  }
  if (reason == MoveUnitBlockReason::Ok) {
    const auto targets = GetAvaliableTeleportPosForUnit(gameState, unit);
    const bool reachable = std::any_of(targets.begin(), targets.end(), [&](const FoundPath& p) { return p.EndPoint == target; });
    if (!reachable) reason = MoveUnitBlockReason::NoExistPath;
  }
  return reason == MoveUnitBlockReason::Ok;
}

std::vector<TeleportUnitRules::FoundPath> TeleportUnitRules::GetAvaliableTeleportPosForUnit(const GameState& gameState,
                                                                                          const Unit& unit,
                                                                                          const Tile& start) {
  // Tile::None stands for the unit's own position; another start asks what the unit could reach
  // from there.
  const Tile from = start == Tile::None ? unit.Position : start;
  const std::int32_t range = unit.RealAttribute && unit.RealAttribute->Ability ? unit.RealAttribute->Ability->TeleportSpeed : 0;
  std::vector<FoundPath> targets;
  const auto& map = *gameState.Map;
  // The ring starts at distance 1, which leaves out the starting tile itself.
  AroundTilesRules::ForEachAroundTile(from.X, from.Y, 1, range, map.Width, map.Height, [&](std::int32_t x, std::int32_t y) {
    const Tile tile(x, y);
    if (!IsAvailableTileForTeleport(tile, gameState, unit)) return;
    FoundPath path;
    path.StartPoint = from;
    path.EndPoint = tile;
    // The path is the landing tile alone: what lies between is never examined, so blocked ground
    // on the way does not stop a teleport.
    path.Path.push_back(tile);
    targets.push_back(std::move(path));
  });
  return targets;
}

bool TeleportUnitRules::IsAvailableTileForTeleport(const Tile& tile, const GameState& gameState, const Unit& unit) {
  if (!CellExtention::IsAvailableForGroundMove(*gameState.Map->MapCells.Get(tile))) return false;
  const auto city = GameStateExtention::GetCityInTile(gameState, tile);
  // A city refuses the tile only when it belongs to another player.
  if (city && !(city->PlayerId == unit.PlayerId)) return false;
  const std::shared_ptr<Player>* owner = gameState.Players.Find(unit.PlayerId);
  if (owner == nullptr) return false;
  for (const auto& [id, own] : (*owner)->Units) {
    // The teleporting unit is among these, so its present tile is refused even when the search
    // starts elsewhere.
    if (own->Position == tile) return false;
  }
  return (*owner)->VisibleTerritory.Contains(tile);
}

UnitMoveDetail TeleportUnitRules::Teleport(GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                           const Tile& target) {
  return MoveUnitRules::Move(gameState, playerId, unitId, target);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
