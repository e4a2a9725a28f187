#include "ai/core/AiGapPhase.h"

#include <algorithm>

#include "model/intents/items/RangeAttackIntent.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/unit/UnitExt.h"
#include "rules/combat/RangeAttackRules.h"

namespace Torvane::CoreGameLogic::AILogic::Core {

using CommonsEntity::CoreGame::UnitExt;
using CoreRules::RangeAttack::RangeAttackRules;

IntentList AiGapPhase::DoGapPhase() {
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
  std::stable_sort(rangeUnits.begin(), rangeUnits.end(), [](const auto& a, const auto& b) {
    const bool leaderA = UnitExt::IsLeader(*a), leaderB = UnitExt::IsLeader(*b);
    if (leaderA != leaderB) return leaderA;
    return a->RealAttribute->ManualRangedDamage < b->RealAttribute->ManualRangedDamage;
  });
}

void AiGapPhase::DoRangeAttacks() {
  for (const auto& unit : rangeUnits) DoRangeAttack(*unit);
}

void AiGapPhase::DoRangeAttack(const Unit& unit) {
  // A unit the rules would not let fire (in a melee battle, born this turn, moved with a
  // move-or-fire ability, capturing a city, nothing to aim at) holds its fire instead of sending
  // refused intents.
  CoreRules::RangeAttack::RangeAttackReasonBlock reason{};
  // The test leaves the target tiles, which hold for every shot: a shot is only an intent here.
  TileSet rangeTiles;
  if (!RangeAttackRules::IsUnitCanRangeAttack(gameState, unit, reason, rangeTiles)) return;
  const auto shots = RangeAttackRules::GetMaxRangeAttackCount(gameState, unit);
  for (std::int32_t i = 0; i < shots; ++i) {
    if (rangeTiles.Count() > 0) SelectTargetWithPriority(unit, rangeTiles);
  }
}

void AiGapPhase::SelectTargetWithPriority(const Unit& unit, const TileSet& rangeTiles) {
  if (AttackEnemyOnOwnCapital(unit, rangeTiles)) return;
  AddAttackIntent(unit, *rangeTiles.begin());
}

bool AiGapPhase::AttackEnemyOnOwnCapital(const Unit& unit, const TileSet& rangeTiles) {
  const auto capital = CommonsEntity::CoreGame::PlayersCitiesManagment::GetCapitalCity(player);
  if (capital == CommonsEntity::CoreGame::City::None() || !rangeTiles.Contains(capital->Position)) return false;
  AddAttackIntent(unit, capital->Position);
  return true;
}

void AiGapPhase::AddAttackIntent(const Unit& unit, const Tile& tile) {
  intents.push_back(std::make_shared<CommonsEntity::Intents::Items::RangeAttackIntent>(unit.Id, tile));
}

}  // namespace Torvane::CoreGameLogic::AILogic::Core
