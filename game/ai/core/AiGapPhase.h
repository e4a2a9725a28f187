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
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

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
  void DoRangeAttack(const Unit& unit);
  void SelectTargetWithPriority(const Unit& unit, const TileSet& rangeTiles);
  bool AttackEnemyOnOwnCapital(const Unit& unit, const TileSet& rangeTiles);
  void AddAttackIntent(const Unit& unit, const Tile& tile);

  const CommonsEntity::CoreGame::GameState& gameState;
  const CommonsEntity::CoreGame::Player& player;
  IntentList intents;
  std::vector<std::shared_ptr<Unit>> rangeUnits;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Core
