/*
 * Finds the units able to swing and lets each one hit its enemy-held neighbour tiles through
 * RangeAttackRules::AttackTile, then packs the hits into phase events. Finding and hitting share
 * one neighbour walk, so a unit qualifies by the same test that later picks its target tiles. The
 * swings run one after another, each on the health that the earlier ones left. A swing also marks
 * the attacker's RoundData.
 */
#include "rules/combat/WildSwingAbility.h"

#include <string>

#include "model/phase_events/items/WildSwingDamage.h"
#include "model/phase_events/items/WildSwingPhaseEvent.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/RangeEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/combat/RangeAttackRules.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules::Abilities {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::PhaseEvents::Items::WildSwingDamage;
using CommonsEntity::PhaseEvents::Items::WildSwingPhaseEvent;

namespace {

// Calls f(tile) for each neighbour of the unit that holds a unit of another player (moved units
// count), in ring order; stops when f answers false.
template <class F>
void ForEachEnemyNeighbour(const GameState& gameState, const Unit& unit, F&& f) {
  const auto& map = *gameState.Map;
  // The walk goes on over the whole ring, so `go` turns the remaining calls into no-ops once f has
  // answered false. It is tested first, which also spares the unit lookup.
  bool go = true;
  std::shared_ptr<Unit> enemy;
  AroundTilesRules::ForEachAroundTile(unit.Position.X, unit.Position.Y, 1, 1, map.Width, map.Height,
                                      [&](std::int32_t x, std::int32_t y) {
                                        const Tile tile(x, y);
                                        if (go && GameStateExtention::HasEnemyUnitOnTile(gameState, unit.PlayerId, tile,
                                                                                         enemy, true)) {
                                          go = f(tile);
                                        }
                                      });
}

// Whether the unit stands alone on its tile.
bool Alone(const GameState& gameState, const Unit& unit) {
  // The count runs on across players: one own unit and one of another player on the tile make 2,
  // and the answer is no.
  std::size_t standing = 0;
  for (const auto& [id, player] : gameState.Players) {
    player->UnitIndex.Find(player->Units, unit.Position, [&](const auto&) { return ++standing > 1; });
    if (standing > 1) return false;
  }
  // A count of 0 also answers false; it arises when no player's index has a unit at this position.
  return standing == 1;
}

bool CanSwing(const GameState& gameState, const Unit& unit) {
  // The tests go from a flag read, through a lookup in each player's index, to the neighbour walk,
  // so units without the ability cost almost nothing.
  if (!unit.RealAttribute->Ability->IsWildSwing) return false;
  if (!Alone(gameState, unit)) return false;
  bool found = false;
  ForEachEnemyNeighbour(gameState, unit, [&](const Tile&) {
    found = true;
    // One enemy is enough, so false ends the search at the first.
    return false;
  });
  return found;
}

std::vector<std::shared_ptr<Unit>> SwingingUnits(const GameState& gameState) {
  // The list shares ownership of the units, so they stay alive while the swings change the state.
  std::vector<std::shared_ptr<Unit>> result;
  for (const auto& [id, player] : gameState.Players) {
    for (const auto& [unitId, unit] : player->Units) {
      if (CanSwing(gameState, *unit)) result.push_back(unit);
    }
  }
  return result;
}

// One swing; a hit changes health only, never who stands where.
std::vector<std::shared_ptr<WildSwingDamage>> Swing(GameState& gameState, const Unit& attacker, CalculateLog* log) {
  std::vector<std::shared_ptr<WildSwingDamage>> damages;
  // Each tile is hit with the full strength, not a share of it: 4 against three enemy-held tiles
  // is a base damage of 4 on each, before the defence of each target.
  const std::int32_t strength = attacker.RealAttribute->Ability->WildSwingAdjacentDamage;
  ForEachEnemyNeighbour(gameState, attacker, [&](const Tile& tile) {
    // AttackTile both applies the hits and returns them. It passes over units already below 1
    // health, so an enemy-held tile can add nothing to the list.
    for (const auto& hit : RangeAttack::RangeAttackRules::AttackTile(gameState, attacker, tile, strength, log)) {
      auto damage = std::make_shared<WildSwingDamage>();
      damage->Damage = hit->Damage;
      damage->PlayerId = hit->PlayerId;
      damage->UnitId = hit->UnitId;
      damages.push_back(std::move(damage));
    }
    return true;
  });
  // Both flags are set even when no hit was made. The attacker is const, but its RoundData is
  // reached through a pointer and can still be written.
  attacker.RoundData->IsTakingPartWildSwing = true;
  attacker.RoundData->IsTakingPartInRangedBattle = true;
  return damages;
}

}  // namespace

bool WildSwingAbility::IsUnitCanWildSwing(const GameState& gameState, const Unit& unit) {
  return CanSwing(gameState, unit);
}

std::vector<std::shared_ptr<Unit>> WildSwingAbility::GetWildSwingUnits(const GameState& gameState) {
  return SwingingUnits(gameState);
}

// CanSwing is not asked here, so the caller must have established that the unit may swing.
std::vector<std::shared_ptr<WildSwingDamage>> WildSwingAbility::ApplyWildSwingDamage(GameState& gameState,
                                                                                     const Unit& attacker,
                                                                                     CalculateLog* log) {
  return Swing(gameState, attacker, log);
}

std::vector<std::shared_ptr<WildSwingPhaseEvent>> WildSwingAbility::Apply(GameState& gameState, CalculateLog* log) {
  if (log != nullptr) log->StartEventBlock("Calculate WildSwingAbility");
  // Nobody is tested again after this point: if A and B can both swing and A brings B below 1
  // health, B still gets its swing.
  const auto units = SwingingUnits(gameState);
  if (log != nullptr) {
    log->AddEventWithIndent("WildSwingAbility count unit " + std::to_string(units.size()));
    log->AddEventWithIndent("Start unit calculate");
  }
  std::vector<std::shared_ptr<WildSwingPhaseEvent>> events;
  for (const auto& unit : units) {
    auto damages = Swing(gameState, *unit, log);
    if (log != nullptr) {
      log->AddEventWithIndent2("Unit " + unit->Id.ToString() + " Player " + unit->PlayerId.ToString() + " attack:");
      for (const auto& d : damages) {
        log->AddEventWithIndent3("Unit " + d->UnitId.ToString() + " Player " + d->PlayerId.ToString() + " Damage " +
                                 std::to_string(d->Damage));
      }
    }
    auto event = std::make_shared<WildSwingPhaseEvent>();
    event->PlayerId = unit->PlayerId;
    event->UnitId = unit->Id;
    // The hits are moved out here, so the log loop above has to read them first.
    event->Damages = std::move(damages);
    events.push_back(std::move(event));
  }
  if (log != nullptr) log->AddEventWithIndent("WildSwingAbility count unit " + std::to_string(events.size()));
  return events;
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Abilities
