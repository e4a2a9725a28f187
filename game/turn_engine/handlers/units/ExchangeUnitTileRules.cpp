/*
 * Finds enemy units that are trying to swap neighbouring tiles and marks one of each pair as
 * pushed back and the other as pusher. Calculate collects the queued moves, has them matched into
 * pairs, then sets the round flags. The matching reads positions as they are before movement, so
 * it must run before the moves are applied. List order matters, because it fixes which unit is
 * first in a pair.
 */
#include "turn_engine/handlers/units/ExchangeUnitTileRules.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app_base/CompositeFormat.h"
#include "model/intents/items/MoveIntent.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapGrid.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/units/ChangeTypeUnitAfterMoveRules.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity;
using namespace CommonsEntity::CoreGame;
using Intents::Items::MoveIntent;
using Core::Format;
}  // namespace

void ExchangeUnitTileRules::Calculate() {
  const MoveList moves = GetListMoveIntents();
  const auto pairs = GetListExchangeCell(moves);
  log.StartEventBlock("Exchange cell calculator " + std::to_string(pairs.size()));
  for (const FindExchangeTileEntity& pair : pairs) {
    // Pairs hold just moves whose unit was found, so UnitOf is not null here.
    Unit& u1 = *UnitOf(*pair.MoveAction1);
    Unit& u2 = *UnitOf(*pair.MoveAction2);
    // The unit in its own city becomes the pusher whatever the health. If both stand in their
    // cities, u1 is tested first and pushes.
    if (IfUnitLeaveItsCity(u1)) {
      PushBackUnit1ByUnit2(u2, u1);
    } else if (IfUnitLeaveItsCity(u2)) {
      PushBackUnit1ByUnit2(u1, u2);
    } else if (u1.RealAttribute->Health == u2.RealAttribute->Health) {
      // On a tie the first unit of the pair is pushed back. Otherwise the weaker one is: with
      // health 10 against 6, u2 keeps its tile and u1 pushes.
      PushBackUnit1ByUnit2(u1, u2);
    } else if (u1.RealAttribute->Health > u2.RealAttribute->Health) {
      PushBackUnit1ByUnit2(u2, u1);
    } else {
      PushBackUnit1ByUnit2(u1, u2);
    }
    for (Unit* unit : {&u1, &u2}) {
      if (ChangeTypeUnitAfterMoveRules::IsChangeTypeAfterMove(gameState, *unit)) {
        ChangeTypeUnitAfterMoveRules::ChangeTypeAfterMove(gameState, *unit);
      }
    }
  }
}

ExchangeUnitTileRules::MoveList ExchangeUnitTileRules::GetListMoveIntents() const {
  MoveList moves;
  // Without queued intents the list is empty, and so no pairs follow.
  if (!gameState.StepIntents) return moves;
  for (const auto& [player, intents] : gameState.StepIntents->Items) {
    for (const auto& intent : intents) {
      if (!intent || intent->GetType() != Intents::IntentEnum::MoveIntent) continue;
      if (auto move = std::dynamic_pointer_cast<MoveIntent>(intent)) moves.push_back(std::move(move));
    }
  }
  return moves;
}

std::vector<FindExchangeTileEntity> ExchangeUnitTileRules::GetListExchangeCell(const MoveList& moves) const {
  // The first move (in list order) aiming at each map tile, instead of a scan of the list for
  // every move; a unit off the map is looked for by the scan.
  const CommonsEntity::Map::MapGrid grid(gameState.Map->Width, gameState.Map->Height);
  constexpr std::int32_t kNoMove = -1;
  std::vector<std::int32_t> firstAiming(grid.Cells(), kNoMove);
  // Walking backwards lets the lowest index win. If moves 2 and 5 aim at one tile, 5 is stored
  // first and 2 overwrites it.
  for (std::size_t i = moves.size(); i-- > 0;) {
    if (grid.Contains(moves[i]->Target)) firstAiming[grid.Cell(moves[i]->Target)] = static_cast<std::int32_t>(i);
  }
  std::vector<FindExchangeTileEntity> pairs;
  for (const auto& p : moves) {
    const Unit* pUnit = UnitOf(*p);
    if (pUnit == nullptr) continue;
    std::shared_ptr<MoveIntent> q;
    if (grid.Contains(pUnit->Position)) {
      const std::int32_t first = firstAiming[grid.Cell(pUnit->Position)];
      if (first != kNoMove) q = moves[static_cast<std::size_t>(first)];
    } else {
      for (const auto& candidate : moves) {
        if (candidate->Target == pUnit->Position) {
          q = candidate;
          break;
        }
      }
    }
    if (!q) continue;
    const Unit* qUnit = UnitOf(*q);
    // A swap needs both directions: q aims at p's tile, and p must aim at q's. With A going (2,3)
    // to (3,3) and B the reverse, A's turn yields the pair A, B.
    if (qUnit == nullptr || !(p->Target == qUnit->Position)) continue;
    if (!CheckIsNotDoubleCell(pairs, *p, *q) || !CheckIsNotChangeType(*p, *q) ||
        !CheckFreeOldCell(moves, *p, *pUnit, *q, *qUnit) || !CheckLenghtPath(*pUnit, *qUnit)) {
      continue;
    }
    pairs.push_back(FindExchangeTileEntity{p, q});
  }
  return pairs;
}

// Returns null for an unknown player or unit. The state keeps ownership of the unit.
ExchangeUnitTileRules::Unit* ExchangeUnitTileRules::UnitOf(const MoveIntent& move) const {
  const std::shared_ptr<Player>* player = gameState.Players.Find(move.PlayerId);
  if (player == nullptr) return nullptr;
  const std::shared_ptr<Unit>* unit = (*player)->Units.Find(move.UnitId);
  return unit != nullptr ? unit->get() : nullptr;
}

// A swap can be found from either side, so both orders are compared, by intent address.
bool ExchangeUnitTileRules::CheckIsNotDoubleCell(const std::vector<FindExchangeTileEntity>& pairs, const MoveIntent& p,
                                                 const MoveIntent& q) const {
  for (const FindExchangeTileEntity& pair : pairs) {
    if ((pair.MoveAction1.get() == &p && pair.MoveAction2.get() == &q) ||
        (pair.MoveAction1.get() == &q && pair.MoveAction2.get() == &p)) {
      return false;
    }
  }
  return true;
}

// The targets are each other's tiles by now, so this rejects a swap between land and water.
bool ExchangeUnitTileRules::CheckIsNotChangeType(const MoveIntent& p, const MoveIntent& q) const {
  const auto& cells = gameState.Map->MapCells;
  return CellExtention::IsLand(*cells.Get(p.Target)) == CellExtention::IsLand(*cells.Get(q.Target));
}

// Rejects the pair if a player also sends a unit to the tile its own unit is leaving. This also
// rules out swaps within one player, whose two moves aim at exactly those tiles.
bool ExchangeUnitTileRules::CheckFreeOldCell(const MoveList& moves, const MoveIntent& p, const Unit& pUnit,
                                             const MoveIntent& q, const Unit& qUnit) const {
  for (const auto& move : moves) {
    if (move->PlayerId == q.PlayerId && move->Target == qUnit.Position) return false;
    if (move->PlayerId == p.PlayerId && move->Target == pUnit.Position) return false;
  }
  return true;
}

// Diagonals count as neighbours: (2,3) and (3,4) pass, (2,3) and (4,3) do not.
bool ExchangeUnitTileRules::CheckLenghtPath(const Unit& a, const Unit& b) {
  return std::abs(a.Position.X - b.Position.X) <= 1 && std::abs(a.Position.Y - b.Position.Y) <= 1;
}

// Tests whether the unit now stands on a city of its own player; an unknown owner gives false.
bool ExchangeUnitTileRules::IfUnitLeaveItsCity(const Unit& unit) const {
  const std::shared_ptr<Player>* owner = gameState.Players.Find(unit.PlayerId);
  if (owner == nullptr) return false;
  for (const auto& [id, city] : (*owner)->Cities) {
    if (city->Position == unit.Position) return true;
  }
  return false;
}

// Argument order decides the roles: the first unit is pushed back, the second pushes. Positions
// are left alone.
void ExchangeUnitTileRules::PushBackUnit1ByUnit2(Unit& staying, Unit& pusher) {
  staying.RoundData->IsWasPushedBack = true;
  pusher.RoundData->IsPushBack = true;
  log.AddEvent(Format("Unit {0} of player {1} was pushed back to Tile {2} by ", staying.Id, staying.PlayerId,
                      staying.Position) +
               Format("Unit {0} of player {1}", pusher.Id, pusher.PlayerId));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
