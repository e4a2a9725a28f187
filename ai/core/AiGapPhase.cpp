/*
 * Turns the bot's ranged units into range attack intents. The shooters are listed and sorted
 * first, then the cells held by other players are marked and the tile index is built, once for all
 * shooters. Each unit passes a cheap test of its ring and then the rules' own test, which also
 * yields the tiles its shots choose from.
 */
#include "ai/core/AiGapPhase.h"

#include <algorithm>
#include <stdexcept>

#include "data_keepers/CheckedBuild.h"
#include "model/intents/items/RangeAttackIntent.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/unit/UnitExt.h"
#include "rules/combat/RangeAttackRules.h"

namespace Torvane::CoreGameLogic::AILogic::Core {

using CommonsEntity::CoreGame::UnitExt;
using CoreRules::RangeAttack::RangeAttackRules;

namespace {
// When true, each shortcut below is compared with the full rules and a difference throws; when
// false, the && stops before the extra queries run.
constexpr bool kCheckShooterTargets = Common::kCheckedBuild;

bool SameTargetTiles(const CommonsEntity::CoreGame::TileSet& a, const CommonsEntity::CoreGame::TileSet& b) {
  return a.List() == b.List();
}
}  // namespace

IntentList AiGapPhase::DoGapPhase() {
  // Lets the same object run again without repeating old shots. The caller receives a copy of the
  // list.
  intents.clear();
  PrepareRangeUnitList();
  DoRangeAttacks();
  return intents;
}

void AiGapPhase::PrepareRangeUnitList() {
  rangeUnits.clear();
  for (const auto& [id, unit] : player.Units) {
    if (UnitExt::IsRange(*unit)) rangeUnits.push_back(unit);
  }
  // Leaders come first whatever their damage, the others by rising damage, and ties keep table
  // order: damages 6, 2, leader 9, 2 fire as 9, 2, 2, 6.
  std::stable_sort(rangeUnits.begin(), rangeUnits.end(), [](const auto& a, const auto& b) {
    const bool leaderA = UnitExt::IsLeader(*a), leaderB = UnitExt::IsLeader(*b);
    if (leaderA != leaderB) return leaderA;
    return a->RealAttribute->ManualRangedDamage < b->RealAttribute->ManualRangedDamage;
  });
}

void AiGapPhase::DoRangeAttacks() {
  // Both helpers must be ready before the first DoRangeAttack, which reads them; a bot without
  // shooters is spared the work.
  if (!rangeUnits.empty()) {
    MarkOtherPlayersUnits();
    unitsByTile.Build(gameState);
  }
  for (const auto& unit : rangeUnits) DoRangeAttack(*unit);
}

void AiGapPhase::MarkOtherPlayersUnits() {
  grid = CommonsEntity::Map::MapGrid(gameState.Map->Width, gameState.Map->Height);
  // Resets the marks to one zero per cell. A mark says only that someone is there, so several
  // units on a tile count as one.
  othersHere.assign(grid.Cells(), 0);
  for (const auto& [id, other] : gameState.Players) {
    if (other->Id == player.Id) continue;
    for (const auto& [unitId, unit] : other->Units) {
      // A unit standing off the map has no cell to mark.
      if (grid.Contains(unit->Position)) othersHere[grid.Cell(unit->Position)] = 1;
    }
  }
}

// The rules' target tiles are the tiles of the ring (Chebyshev distance Min to Max, inside the
// map) that hold another player's unit; none such, no target.
bool AiGapPhase::MayHaveTarget(const Unit& unit) const {
  const auto& range = unit.RealAttribute->ManualRangedDistance;
  // Without a distance the ring is unknown, so the decision is left to the rules.
  if (!range) return true;
  const Tile at = unit.Position;
  // The ring's square is clipped to the map, in 64 bits so that adding Max cannot overflow. At X 1
  // with Max 2 on a map 10 wide, x runs from 0 to 3.
  const std::int64_t x0 = std::max<std::int64_t>(0, std::int64_t{at.X} - range->Max);
  const std::int64_t x1 = std::min<std::int64_t>(grid.Width() - 1, std::int64_t{at.X} + range->Max);
  const std::int64_t y0 = std::max<std::int64_t>(0, std::int64_t{at.Y} - range->Max);
  const std::int64_t y1 = std::min<std::int64_t>(grid.Height() - 1, std::int64_t{at.Y} + range->Max);
  for (std::int64_t x = x0; x <= x1; ++x) {
    for (std::int64_t y = y0; y <= y1; ++y) {
      // The larger of the two offsets: from (4,4) to (3,6) it is 2. With Min 1 the unit's own
      // tile, at distance 0, is passed over.
      const std::int64_t distance = std::max(x > at.X ? x - at.X : at.X - x, y > at.Y ? y - at.Y : at.Y - y);
      if (distance >= range->Min && othersHere[grid.Cell(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y))] != 0) {
        return true;
      }
    }
  }
  return false;
}

void AiGapPhase::DoRangeAttack(const Unit& unit) {
  // A unit the rules would not let fire (in a melee battle, born this turn, moved with a
  // move-or-fire ability, capturing a city, nothing to aim at) holds its fire instead of sending
  // refused intents.
  CoreRules::RangeAttack::RangeAttackReasonBlock reason{};
  if (!MayHaveTarget(unit)) {
    if (kCheckShooterTargets && RangeAttackRules::IsUnitCanRangeAttack(gameState, unit, reason)) {
      throw std::logic_error("the unit at " + unit.Position.ToString() + " may fire with no other player's unit in its ring");
    }
    return;
  }
  // The test leaves the target tiles, which hold for every shot: a shot is only an intent here.
  TileSet rangeTiles;
  const bool canFire = RangeAttackRules::IsUnitCanRangeAttack(gameState, unit, reason, rangeTiles, unitsByTile);
  if (kCheckShooterTargets && canFire != RangeAttackRules::IsUnitCanRangeAttack(gameState, unit, reason)) {
    throw std::logic_error("the unit index answers otherwise than the rules whether the unit at " +
                           unit.Position.ToString() + " may fire");
  }
  if (!canFire) return;
  // A count of zero gives no shots. A unit with two shots adds two intents with the same target,
  // since rangeTiles is not altered between them.
  const auto shots = RangeAttackRules::GetMaxRangeAttackCount(gameState, unit);
  for (std::int32_t i = 0; i < shots; ++i) {
    if (kCheckShooterTargets && !SameTargetTiles(rangeTiles, RangeAttackRules::GetAvailableAttackTiles(gameState, unit))) {
      throw std::logic_error("the target tiles of the unit at " + unit.Position.ToString() + " changed between its shots");
    }
    if (rangeTiles.Count() > 0) SelectTargetWithPriority(unit, rangeTiles);
  }
}

// Needs a non-empty set, because the fallback dereferences begin(); DoRangeAttack checks the count
// before calling.
void AiGapPhase::SelectTargetWithPriority(const Unit& unit, const TileSet& rangeTiles) {
  if (AttackEnemyOnOwnCapital(unit, rangeTiles)) return;
  AddAttackIntent(unit, *rangeTiles.begin());
}

bool AiGapPhase::AttackEnemyOnOwnCapital(const Unit& unit, const TileSet& rangeTiles) {
  const auto capital = CommonsEntity::CoreGame::PlayersCitiesManagment::GetCapitalCity(player);
  // The None test comes first, so a bot without a capital falls back to the first tile. A capital
  // that is not among the target tiles does the same.
  if (capital == CommonsEntity::CoreGame::City::None() || !rangeTiles.Contains(capital->Position)) return false;
  AddAttackIntent(unit, capital->Position);
  return true;
}

void AiGapPhase::AddAttackIntent(const Unit& unit, const Tile& tile) {
  intents.push_back(std::make_shared<CommonsEntity::Intents::Items::RangeAttackIntent>(unit.Id, tile));
}

}  // namespace Torvane::CoreGameLogic::AILogic::Core
