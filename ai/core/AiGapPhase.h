#pragma once
// The gap phase of a bot: every ranged unit fires as many shots as it has, leaders first and then
// the weakest shooters, each shot at an enemy on the bot's own capital when one is in reach,
// else at the first attackable tile. It only reads the state (so it needs no working copy), and
// all shots of one unit aim at the same tile.
#include <cstdint>
#include <memory>
#include <vector>

#include "ai/core/AiModule.h"
#include "model/state/TileSet.h"
#include "model/state/map/MapGrid.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/units/UnitsByTile.h"

namespace Torvane::CoreGameLogic::AILogic::Core {

class AiGapPhase {
 public:
  // `player` is the bot's record in `gameState`.
  AiGapPhase(const CommonsEntity::CoreGame::GameState& gameState, const CommonsEntity::CoreGame::Player& player)
      : gameState(gameState), player(player) {}
  AiGapPhase(const AiGapPhase&) = delete;
  AiGapPhase& operator=(const AiGapPhase&) = delete;

  IntentList DoGapPhase();

 private:
  using Unit = CommonsEntity::CoreGame::Unit;
  using Tile = CommonsEntity::CoreGame::Tile;
  using TileSet = CommonsEntity::CoreGame::TileSet;

  void PrepareRangeUnitList();
  void DoRangeAttacks();
  // Marks the map cells where a unit of another player stands (othersHere).
  void MarkOtherPlayersUnits();
  // False when no unit of another player stands on the map within the unit's firing ring: the
  // rules then find no target tile and the unit cannot fire (checked builds ask them anyway).
  bool MayHaveTarget(const Unit& unit) const;
  void DoRangeAttack(const Unit& unit);
  void SelectTargetWithPriority(const Unit& unit, const TileSet& rangeTiles);
  bool AttackEnemyOnOwnCapital(const Unit& unit, const TileSet& rangeTiles);
  void AddAttackIntent(const Unit& unit, const Tile& tile);

  const CommonsEntity::CoreGame::GameState& gameState;
  const CommonsEntity::CoreGame::Player& player;
  IntentList intents;
  std::vector<std::shared_ptr<Unit>> rangeUnits;
  // The state is only read, so the marks and the index of who stands where made for the first
  // shooter hold for all of them.
  CommonsEntity::Map::MapGrid grid;
  std::vector<std::uint8_t> othersHere;
  CoreRules::UnitsByTile unitsByTile;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Core
