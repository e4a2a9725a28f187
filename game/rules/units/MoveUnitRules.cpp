/*
 * Checks a unit's walk and carries it out. Validation looks up the player and unit, then tests the
 * round marks, the target tile and the reachable paths, and stops at the first reason found. The
 * move validates nothing: it writes the mark and the position, rearranges the units on the tiles
 * left and entered, and lastly lets the unit change its type. Slot choice relies on the id order
 * of the units on a tile and on the round-start position kept in the unit's round data.
 */
#include "rules/units/MoveUnitRules.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "rules/units/ChangeTypeUnitAfterMoveRules.h"
#include "rules/units/UnitAvailablePaths.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity::CoreGame;

// The side slots in the order units take them.
constexpr std::array<TileUnitPosition, 4> SideSlots = {TileUnitPosition::Left, TileUnitPosition::Right,
                                                       TileUnitPosition::Bottom, TileUnitPosition::Top};

// Every unit on the tile, dead or alive, in ascending id order (a stable sort, so equal ids keep
// the players' walk order).
void SortUnitsOfTileById(std::vector<std::shared_ptr<Unit>>& units) {
  std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) {
    return UnitExt::ComparerForBattleTilePosition(*a, *b) < 0;
  });
}

std::vector<std::shared_ptr<Unit>> UnitsByIdOn(const GameState& gameState, const Tile& tile) {
  auto units = GameStateExtention::GetUnitsInTile(gameState, tile);
  SortUnitsOfTileById(units);
  return units;
}

// The side slot of the n-th unit (from 0); units past the fourth side slot stand in the centre.
TileUnitPosition SideSlot(std::size_t n) { return n < SideSlots.size() ? SideSlots[n] : TileUnitPosition::Center; }

}  // namespace

bool MoveUnitRules::ValidateMove(const GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                 const Tile& target, MoveUnitBlockReason& reason) {
  const Unit* found = FindUnit(gameState, playerId, unitId, reason);
  if (found == nullptr) return false;
  const Unit& unit = *found;
  reason = MoveUnitBlockReason::Ok;
  // A pushed-back unit skips all tests below, so neither a friendly unit on the target nor a
  // missing path is reported for it.
  if (unit.RoundData->IsWasPushedBack) return true;
  reason = GetRoundBlockReason(unit);
  if (reason == MoveUnitBlockReason::Ok && GameStateExtention::HasFriendlyUnitOnTile(gameState, playerId, target)) {
    reason = MoveUnitBlockReason::TileBlockedByFriendsUnit;
  }
  // Runs only when no earlier reason was found, so a target that is both occupied by a friend and
  // unreachable reports TileBlockedByFriendsUnit.
  if (reason == MoveUnitBlockReason::Ok && !UnitAvailablePaths().CanReach(gameState, unit, target)) {
    reason = MoveUnitBlockReason::NoExistPath;
  }
  return reason == MoveUnitBlockReason::Ok;
}

const Unit* MoveUnitRules::FindUnit(const GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                    MoveUnitBlockReason& reason) {
  const std::shared_ptr<Player>* player = gameState.Players.Find(playerId);
  // An unknown player leaves this null without touching a unit list; the reason below tells the
  // two cases apart.
  const std::shared_ptr<Unit>* unit = player != nullptr ? (*player)->Units.Find(unitId) : nullptr;
  reason = player == nullptr ? MoveUnitBlockReason::NoPlayer
                             : (unit == nullptr ? MoveUnitBlockReason::NoUnit : MoveUnitBlockReason::Ok);
  return unit != nullptr ? unit->get() : nullptr;
}

MoveUnitBlockReason MoveUnitRules::GetRoundBlockReason(const Unit& unit) {
  const UnitRoundData& round = *unit.RoundData;
  if (round.IsMoved) return MoveUnitBlockReason::UnitIsMoved;
  if (round.IsBorn) return MoveUnitBlockReason::UnitIsBorn;
  if (round.IsDestroyBuilding) return MoveUnitBlockReason::UnitIsDestroyBuilding;
  return MoveUnitBlockReason::Ok;
}

UnitMoveDetail MoveUnitRules::Move(GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                   const Tile& target) {
  const std::shared_ptr<Unit> unit = gameState.Players.At(playerId)->Units.Get(unitId);
  // A copy taken before the position is overwritten; the slot update and the returned detail both
  // need the tile the unit left.
  const Tile start = unit->Position;
  unit->RoundData->IsMoved = true;
  // Must precede the slot update, because GetPositionTargetUnit derives the arrival side from the
  // unit's current position.
  unit->Position = target;
  SetUnitsTilePosition(gameState, *unit, start, target);
  // Comes after the position is written, so the type check sees the unit on its new tile.
  if (ChangeTypeUnitAfterMoveRules::IsChangeTypeAfterMove(gameState, *unit)) {
    ChangeTypeUnitAfterMoveRules::ChangeTypeAfterMove(gameState, *unit);
  }
  return UnitMoveDetail{unit, start};
}

void MoveUnitRules::UpdateUnitsPositionInOldTile(const GameState& gameState, const Tile& tile) {
  ArrangeUnitsLeftOnTile(UnitsByIdOn(gameState, tile));
}

void MoveUnitRules::ArrangeUnitsLeftOnTile(const std::vector<std::shared_ptr<Unit>>& units) {
  // A lone unit needs its own case, since SideSlot(0) would put it at Left. An empty list falls
  // through to a loop that does nothing.
  if (units.size() == 1) {
    units.front()->TileUnitPosition.Set(TileUnitPosition::Center);
    return;
  }
  // Five units get Left, Right, Bottom, Top and Center in list order.
  for (std::size_t i = 0; i < units.size(); ++i) units[i]->TileUnitPosition.Set(SideSlot(i));
}

void MoveUnitRules::UpdateUnitsPositionInNewTile(const GameState& gameState, const Tile& tile, Unit& unit) {
  ArrangeUnitsEnteringTile(UnitsByIdOn(gameState, tile), unit);
}

void MoveUnitRules::ArrangeUnitsEnteringTile(const std::vector<std::shared_ptr<Unit>>& units, Unit& unit) {
  if (units.size() <= 1) {
    for (const auto& u : units) u->TileUnitPosition.Set(TileUnitPosition::Center);
    return;
  }
  // With two units neither id order nor arrival direction matters: the newcomer goes Right even if
  // it came from the left.
  if (units.size() == 2) {
    for (const auto& u : units) {
      if (u->Id != unit.Id) {
        u->TileUnitPosition.Set(TileUnitPosition::Left);
        break;
      }
    }
    unit.TileUnitPosition.Set(TileUnitPosition::Right);
    return;
  }
  // Always one of the four side slots, so exactly three stay free for the others.
  const TileUnitPosition own = GetPositionTargetUnit(unit);
  unit.TileUnitPosition.Set(own);
  std::vector<TileUnitPosition> free;
  for (TileUnitPosition slot : SideSlots) {
    if (slot != own) free.push_back(slot);
  }
  std::size_t next = 0;
  // Example: a newcomer stepping by (1, 0) takes Right, the others get Left, Bottom and Top by
  // ascending id, and a fifth unit stands at Center.
  for (const auto& u : units) {
    if (u.get() == &unit) continue;
    u->TileUnitPosition.Set(next < free.size() ? free[next] : TileUnitPosition::Center);
    ++next;
  }
}

void MoveUnitRules::SetUnitsTilePosition(const GameState& gameState, Unit& unit, const Tile& oldTile,
                                         const Tile& newTile) {
  // Both lists before either arrangement: nothing between the two moves a unit, and the order of
  // a list depends only on the units' ids.
  const auto left = UnitsByIdOn(gameState, oldTile);
  const auto entering = UnitsByIdOn(gameState, newTile);
  // The newcomer's tile is arranged last, so if both tiles are the same its slots are the ones
  // that remain.
  ArrangeUnitsLeftOnTile(left);
  ArrangeUnitsEnteringTile(entering, unit);
}

TileUnitPosition MoveUnitRules::GetPositionTargetUnit(const Unit& unit) {
  // Measured from where the unit began the round, not from the last tile of its path. From (3, 3)
  // to (3, 4) the Y step is 1, giving Top; to (3, 2) it is -1, giving Bottom. A diagonal step is
  // decided by Y alone, and no step at all gives Left.
  const Tile d = unit.Position - unit.RoundData->StartRoundPosition;
  if (d.Y != 0) return d.Y < 1 ? TileUnitPosition::Bottom : TileUnitPosition::Top;
  return d.X < 1 ? TileUnitPosition::Left : TileUnitPosition::Right;
}

TileUnitPosition MoveUnitRules::GetOppositePosition(TileUnitPosition position) {
  switch (position) {
    case TileUnitPosition::Left: return TileUnitPosition::Right;
    case TileUnitPosition::Right: return TileUnitPosition::Left;
    case TileUnitPosition::Bottom: return TileUnitPosition::Top;
    case TileUnitPosition::Top: return TileUnitPosition::Bottom;
    default: return TileUnitPosition::Center;
  }
}

}  // namespace Torvane::CoreGameLogic::CoreRules
