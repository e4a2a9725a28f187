#pragma once
// Ranged fire in the gap phase: which tiles a unit may aim at, how many shots it has, whether it
// may shoot now, what a shot would do (the client's preview) and the shot itself. Dead units stay
// on the map here; the gap calculator clears them after every shot and swing.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/results/RangeDamage.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "model/state/TileSet.h"
#include "rules/combat/RangeAttackDetail.h"
#include "rules/combat/RangeAttackReasonBlock.h"
#include "rules/combat/RangeDamagesDetail.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {
class CalculateLog;
}

namespace Torvane::CoreGameLogic::CoreRules::RangeAttack {

class RangeAttackRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;
  using TileSet = CommonsEntity::CoreGame::TileSet;
  using Unit = CommonsEntity::CoreGame::Unit;
  using RangeDamage = CommonsEntity::RangeAttack::RangeDamage;

  RangeAttackRules() = delete;

  // The tiles of the unit's range ring, in ring order, that hold a unit of another player (moved
  // units count) and that its owner sees. Empty for a unit without a damage pattern.
  static TileSet GetAvailableAttackTiles(const GameState& gameState, const Unit& unit);
  // Shots this turn, from the settings of the unit's type at its owner's levels: a barrage has
  // CountRangeAttack, rapid fire has it when the unit did not move (else 1), others 1.
  static std::int32_t GetMaxRangeAttackCount(const GameState& gameState, const Unit& unit);
  // Whether the unit may shoot now; `reason` receives the first failing test, or Ok.
  static bool IsUnitCanRangeAttack(const GameState& gameState, const Unit& unit, RangeAttackReasonBlock& reason);
  // The same, and an answer of true leaves the unit's target tiles (GetAvailableAttackTiles) in
  // `attackTiles`.
  static bool IsUnitCanRangeAttack(const GameState& gameState, const Unit& unit, RangeAttackReasonBlock& reason,
                                   TileSet& attackTiles);
  // Whether the player's unit may shoot at the tile now.
  static bool Validate(const GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                       const Tile& targetTile, RangeAttackReasonBlock& reason);

  // Carries a validated shot out: every unit on every hit tile takes the shot's damage less its
  // defence, and the shooter's shot count grows by one. `log` may be null.
  static RangeAttackDetail Attack(GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                  const Tile& targetTile, CalculateLog* log);
  // Hits every unit on the tile that the attacker can hit (a wild swing hits tiles this way).
  static std::vector<std::shared_ptr<RangeDamage>> AttackTile(GameState& gameState, const Unit& attacker,
                                                              const Tile& tile, std::int32_t damage, CalculateLog* log);
  // AttackTile with the units on the tile listed by the caller, in tile order.
  static std::vector<std::shared_ptr<RangeDamage>> AttackTile(GameState& gameState, const Unit& attacker,
                                                              const Tile& tile,
                                                              const std::vector<std::shared_ptr<Unit>>& unitsOnTile,
                                                              std::int32_t damage, CalculateLog* log);
  // Whether a shot of the attacker hits the target: never the attacker itself, never a unit
  // already below 1 health, and not the attacker's own units when it avoids friendly fire.
  static bool IsCanAttackUnit(const GameState& gameState, const Unit& attacker, const Unit& target, CalculateLog* log);
  // One hit on one unit: damage, flags, and the kill's credit when it falls below 1 health.
  static std::shared_ptr<RangeDamage> AttackUnit(GameState& gameState, const Unit& attacker, Unit& target,
                                                 CalculateLog* log, std::int32_t baseDamage);

  // The damage of one shot at the tile: the ranged damage, raised by the siege share against a
  // city or a fort.
  static std::int32_t GetDamageWithAbilities(const GameState& gameState, const Unit& unit, const Tile& targetTile);
  // The share of a hit that the target blocks: its dodge, a forest, its own fort, its own city
  // (walled or not), else 0.
  static float GetDefencePercentUnit(const Unit& target, const GameState& gameState, CalculateLog* log);
  // The blocked part of a hit: share x damage in single precision, rounded half to even.
  static std::int32_t GetDefence(float share, std::int32_t baseDamage);

  // What a shot at the tile would do to the enemy units there; changes nothing.
  static RangeDamagesDetail GetRangeAttackDetails(const GameState& gameState, const Unit& unit, const Tile& targetTile);

  // The coins of a kill: the attacker's coin ability, and the coins for a unit of the city bot.
  static void AddRewardForKilledUnits(Player& attackerPlayer, const Unit& attacker, const Player& victimPlayer,
                                      GameState& gameState);
 private:
  // IsUnitCanRangeAttack; when it gets as far as the unit's target tiles, it leaves them in
  // `attackTiles` (so an answer of true always leaves them).
  static bool IsUnitCanRangeAttack(const GameState& gameState, const Unit& unit, RangeAttackReasonBlock& reason,
                                   TileSet* attackTiles);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::RangeAttack
