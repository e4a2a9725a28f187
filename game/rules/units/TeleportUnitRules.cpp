/*
 * Answers where a unit may teleport and carries out the jump. ValidateTeleport and
 * IsInTeleportRing judge a single target, while GetAvaliableTeleportPosForUnit lists every
 * permitted one; both routes end in the ground test followed by MayLand, so they agree on what a
 * legal landing tile is. Nothing is kept between calls: each answer is worked out from the game
 * state passed in. Teleport hands the jump to MoveUnitRules without checking it, so
 * ValidateTeleport has to be asked first.
 */
#include "rules/units/TeleportUnitRules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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
  // From here on `reason` is also the running state: each later test runs only while it is still
  // Ok, so the first failure is the one reported.
  reason = MoveUnitRules::GetRoundBlockReason(unit);
  if (reason == MoveUnitBlockReason::Ok && !(unit.RealAttribute && unit.RealAttribute->TeleportAvalable())) {
    reason = MoveUnitBlockReason::NotTeleportationUnit;
  }
  // The target is one of the unit's targets: a tile of the ring 1..TeleportSpeed around it on
  // the map that the unit may land on. Asked of the target alone, not of the whole ring.
  if (reason == MoveUnitBlockReason::Ok && !IsInTeleportRing(gameState, unit, unit.Position, target)) {
    reason = MoveUnitBlockReason::NoExistPath;
  }
  return reason == MoveUnitBlockReason::Ok;
}

std::vector<TeleportUnitRules::FoundPath> TeleportUnitRules::GetAvaliableTeleportPosForUnit(const GameState& gameState,
                                                                                          const Unit& unit,
                                                                                          const Tile& start) {
  const Tile from = start == Tile::None ? unit.Position : start;
  // A unit without attributes or without an ability gets range 0, which yields an empty list
  // below.
  const std::int32_t range = unit.RealAttribute && unit.RealAttribute->Ability ? unit.RealAttribute->Ability->TeleportSpeed : 0;
  std::vector<FoundPath> targets;
  if (range < 1) return targets;
  const auto& map = *gameState.Map;
  // The first city of each tile of the ring's square (over the players in table order, as
  // GetCityInTile answers), gathered in one walk over the cities instead of one a tile.
  const std::int64_t x0 = std::int64_t(from.X) - range, x1 = std::int64_t(from.X) + range;
  // Widening to 64 bits before adding keeps the bounds from overflowing near the limits of the
  // coordinates. With from.Y = 7 and range 2 the rows are 5 to 9, both included.
  const std::int64_t y0 = std::int64_t(from.Y) - range, y1 = std::int64_t(from.Y) + range;
  std::vector<const City*> cities;
  for (const auto& [id, player] : gameState.Players) {
    for (const auto& [cityId, city] : player->Cities) {
      const Tile& at = city->Position;
      if (at.X < x0 || at.X > x1 || at.Y < y0 || at.Y > y1) continue;
      // A later city on an already listed tile is dropped, because only the first one may decide
      // whose tile it is.
      const bool first = std::none_of(cities.begin(), cities.end(), [&](const City* c) { return c->Position == at; });
      if (first) cities.push_back(city.get());
    }
  }
  const std::shared_ptr<Player>* owner = gameState.Players.Find(unit.PlayerId);
  AroundTilesRules::ForEachAroundTile(from.X, from.Y, 1, range, map.Width, map.Height, [&](std::int32_t x, std::int32_t y) {
    const Tile tile(x, y);
    // This return leaves the callback only, so the walk goes on with the next tile of the ring.
    if (!CellExtention::IsAvailableForGroundMove(*map.MapCells.Get(tile))) return;
    const auto city = std::find_if(cities.begin(), cities.end(), [&](const City* c) { return c->Position == tile; });
    if (!MayLand(tile, unit, city == cities.end() ? nullptr : *city, owner)) return;
    FoundPath path;
    path.StartPoint = from;
    path.EndPoint = tile;
    // The path holds the landing tile alone: a teleport has no steps between, and the start is
    // kept in StartPoint.
    path.Path.push_back(tile);
    targets.push_back(std::move(path));
  });
  return targets;
}

// The tile must lie on the map, since its cell is dereferenced without a test; IsInTeleportRing
// checks the bounds before calling.
bool TeleportUnitRules::IsAvailableTileForTeleport(const Tile& tile, const GameState& gameState, const Unit& unit) {
  if (!CellExtention::IsAvailableForGroundMove(*gameState.Map->MapCells.Get(tile))) return false;
  const auto city = GameStateExtention::GetCityInTile(gameState, tile);
  return MayLand(tile, unit, city.get(), gameState.Players.Find(unit.PlayerId));
}

bool TeleportUnitRules::MayLand(const Tile& tile, const Unit& unit, const City* city,
                                const std::shared_ptr<Player>* owner) {
  // A city of the unit's own player does not block the landing.
  if (city != nullptr && !(city->PlayerId == unit.PlayerId)) return false;
  if (owner == nullptr) return false;
  const Player& player = **owner;
  // The predicate accepts any unit, so one unit of the player on the tile is enough to refuse it,
  // the teleporting unit included.
  if (player.UnitIndex.Find(player.Units, tile, [](const std::shared_ptr<Unit>&) { return true; })) return false;
  return player.VisibleTerritory.Contains(tile);
}

bool TeleportUnitRules::IsInTeleportRing(const GameState& gameState, const Unit& unit, const Tile& from,
                                         const Tile& target) {
  const std::int32_t range = unit.RealAttribute && unit.RealAttribute->Ability ? unit.RealAttribute->Ability->TeleportSpeed : 0;
  const auto& map = *gameState.Map;
  if (target.X < 0 || target.Y < 0 || target.X >= map.Width || target.Y >= map.Height) return false;
  const std::int64_t dx = std::abs(std::int64_t(target.X) - from.X);
  const std::int64_t dy = std::abs(std::int64_t(target.Y) - from.Y);
  // The larger of the two offsets is the ring number, so diagonals count as one. From (5,5) to
  // (7,4) the offsets are 2 and 1, giving ring 2: within a TeleportSpeed of 2, outside one of 1.
  const std::int64_t ring = std::max(dx, dy);
  // Ring 0, the start itself, is refused, and a range of 0 fails for every target. The distance is
  // compared first, so the city and unit look-ups run only for tiles in range.
  return ring >= 1 && ring <= range && IsAvailableTileForTeleport(target, gameState, unit);
}

UnitMoveDetail TeleportUnitRules::Teleport(GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                           const Tile& target) {
  return MoveUnitRules::Move(gameState, playerId, unitId, target);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
