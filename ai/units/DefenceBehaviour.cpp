/*
 * Answers whether a unit stands in a city of its owner that a foreign queued move is heading for,
 * and whether a hurt unit away from enemies should use the defence behaviour. Both answers are
 * worked out from the given state without changing it; the second also logs the values it was
 * based on.
 */
#include "ai/units/DefenceBehaviour.h"

#include <string>

#include "ai/core/AiLogger.h"
#include "ai/utils/ClosestEnemyUnits.h"
#include "ai/utils/QueuedMoves.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/City.h"
#include "model/state/map/MapData.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

using namespace CommonsEntity::CoreGame;
using Core::AiLogger;

bool DefenceBehaviour::IsUnitDefenceCity(const Unit& unit, const AiPlayer& player, const GameState& gameState) {
  const auto city = GameStateExtention::GetCityInTileForAI(gameState, unit.Position);
  // No city on the tile, or one of another owner, ends the check before the queued moves are
  // searched.
  if (!city || city->PlayerId != unit.PlayerId) return false;
  return Utils::QueuedMoves::HasForeignMoveOnto(gameState, player.Id(), city->Position);
}

bool DefenceBehaviour::IsUseDefenceBehaviourForUnit(const Unit& unit, const AiPlayer& player,
                                                    const GameState& gameState) {
  const auto& owner = *gameState.Players.At(unit.PlayerId);
  // The owner's leader unit is ruled out whatever its health. This exit and the next one return
  // before the log line is written.
  if (unit.Id == owner.IdLeaderUnit) return false;
  const auto capital = PlayersCitiesManagment::GetCapitalCity(owner);
  std::shared_ptr<Unit> enemy;
  // An enemy on the owner's capital rules out defence for all of that owner's units, even badly
  // hurt ones. The None test guards the lookup of the position.
  if (capital != City::None() &&
      GameStateExtention::HasEnemyUnitOnTile(gameState, unit.PlayerId, capital->Position, enemy, true)) {
    return false;
  }
  const bool hpLess100Persent = unit.RealAttribute->Health < unit.Attribute->Health;
  const auto totalNearestEnemies = Utils::ClosestEnemyUnits(gameState, player).GetEnemyUnitsCountInSquares(unit.Position, 3);
  const bool isPathTile = PathTileExtension::IsPathTile(unit.Position, gameState, player);
  // All three must hold: health 60 of 100, no enemy counted and no path tile gives true; full
  // health or a single counted enemy gives false.
  const bool answer = hpLess100Persent && totalNearestEnemies == 0 && !isPathTile;
  AiLogger::Log(UnitSource(unit), std::string("Check is defence = ") + AiLogger::BoolText(answer) +
                                      " totalNearestEnemies = " + std::to_string(totalNearestEnemies) +
                                      " hpLess100Persent =" + AiLogger::BoolText(hpLess100Persent) +
                                      " isPathTile =" + AiLogger::BoolText(isPathTile));
  return answer;
}

// The player is not used, so the answer for a tile is the same for every bot.
bool PathTileExtension::IsPathTile(const Tile& tile, const GameState& gameState, const AiPlayer&) {
  return gameState.Map->PathTiles.Contains(tile);
}

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
