/*
 * Answers two questions used to sort a bot's units: whether a unit holds a city that is about to
 * be entered, and whether it should rest. Each question has a form that searches the game state
 * and a form that asks a prepared TileOccupancy, for the city together with QueuedMoves. The two
 * resting forms differ in how they look for enemies, then share DefenceRestsWith for the verdict
 * and its log note.
 */
#include "ai/units/DefenceBehaviour.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ai/core/AiLogger.h"
#include "ai/utils/ClosestEnemyUnits.h"
#include "ai/utils/QueuedMoves.h"
#include "data_keepers/CheckedBuild.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/City.h"
#include "model/state/map/MapData.h"
#include "rules/geometry/AroundTilesRules.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

using namespace CommonsEntity::CoreGame;
using Core::AiLogger;

// A unit on no city or on another owner's city is no defender. player is the bot whose own queued
// moves are left out of the search.
bool DefenceBehaviour::IsUnitDefenceCity(const Unit& unit, const AiPlayer& player, const GameState& gameState) {
  const auto city = GameStateExtention::GetCityInTileForAI(gameState, unit.Position);
  if (!city || city->PlayerId != unit.PlayerId) return false;
  return Utils::QueuedMoves::HasForeignMoveOnto(gameState, player.Id(), city->Position);
}

namespace {

constexpr bool kCheckDefendedCity = Common::kCheckedBuild;

}  // namespace

bool DefenceBehaviour::IsUnitDefenceCity(const Unit& unit, const GameState& gameState,
                                         const Utils::TileOccupancy& occupied, const Utils::QueuedMoves& queued) {
  const City* city = occupied.FirstStandingCity(unit.Position);
  // Pointers are compared, so a city object replaced on the same tile counts as a change, as does
  // one that appeared or vanished. In a build without checks the constant is false and the second
  // lookup is never run.
  if (kCheckDefendedCity && city != GameStateExtention::GetCityInTileForAI(gameState, unit.Position).get()) {
    throw std::logic_error("a city changed on " + unit.Position.ToString() + " while the units were sorted");
  }
  if (city == nullptr || city->PlayerId != unit.PlayerId) return false;
  return queued.HasForeignMoveOnto(city->Position);
}

namespace {

// Whether a unit with no enemy in its capital rests, given the count of foreign-held tiles around
// it; writes the decision note.
bool DefenceRestsWith(const Unit& unit, std::int32_t totalNearestEnemies, const AiPlayer& player,
                      const GameState& gameState) {
  // Any loss of health counts, as the current value is compared with the full one from Attribute.
  const bool hpLess100Persent = unit.RealAttribute->Health < unit.Attribute->Health;
  const bool isPathTile = PathTileExtension::IsPathTile(unit.Position, gameState, player);
  const bool answer = hpLess100Persent && totalNearestEnemies == 0 && !isPathTile;
  AiLogger::Log("Unit" + AiLogger::TileText(unit.Position.X, unit.Position.Y),
                std::string("Check is defence = ") + AiLogger::BoolText(answer) +
                    " totalNearestEnemies = " + std::to_string(totalNearestEnemies) +
                    " hpLess100Persent =" + AiLogger::BoolText(hpLess100Persent) +
                    " isPathTile =" + AiLogger::BoolText(isPathTile));
  return answer;
}

}  // namespace

bool DefenceBehaviour::IsUseDefenceBehaviourForUnit(const Unit& unit, const AiPlayer& player,
                                                    const GameState& gameState) {
  const auto& owner = *gameState.Players.At(unit.PlayerId);
  // The leader, like a unit whose capital is occupied, is answered before DefenceRestsWith, so no
  // note is logged for it.
  if (unit.Id == owner.IdLeaderUnit) return false;
  const auto capital = PlayersCitiesManagment::GetCapitalCity(owner);
  std::shared_ptr<Unit> enemy;
  // A player without a capital skips this check, and the position of City::None() is not used.
  if (capital != City::None() &&
      GameStateExtention::HasEnemyUnitOnTile(gameState, unit.PlayerId, capital->Position, enemy, true)) {
    return false;
  }
  const auto totalNearestEnemies = Utils::ClosestEnemyUnits(gameState, player).GetEnemyUnitsCountInSquares(unit.Position, 3);
  return DefenceRestsWith(unit, totalNearestEnemies, player, gameState);
}

// The bot's own units only: the occupancy's foreign units are those of players other than the
// bot, which for them are the players other than the unit's.
bool DefenceBehaviour::IsUseDefenceBehaviourForUnit(const Unit& unit, const AiPlayer& player,
                                                    const GameState& gameState, const Utils::TileOccupancy& occupied) {
  if (unit.PlayerId != player.Id()) return IsUseDefenceBehaviourForUnit(unit, player, gameState);
  const auto& owner = *gameState.Players.At(unit.PlayerId);
  if (unit.Id == owner.IdLeaderUnit) return false;
  const auto capital = PlayersCitiesManagment::GetCapitalCity(owner);
  if (capital != City::None() && occupied.FirstForeignUnit(capital->Position) != nullptr) return false;
  // Tiles 1 to 3 away inside the map holding a unit of another player.
  std::int32_t held = 0;
  const Tile& at = unit.Position;
  const std::int32_t x0 = std::max(0, at.X - 3), y0 = std::max(0, at.Y - 3);
  // Both ends belong to the window, hence the + 1 in the sizes below. For a unit on 1,9 of a 10 by
  // 10 map, x runs from 0 to 4 and y from 6 to 9, which gives 5 by 4 tiles.
  const std::int32_t x1 = std::min(gameState.Map->Width - 1, at.X + 3), y1 = std::min(gameState.Map->Height - 1, at.Y + 3);
  occupied.AnyForeignTileIn(x0, y0, x1 - x0 + 1, y1 - y0 + 1, [&](const Tile& tile, const Player&) {
    if (tile != at) ++held;
    // False keeps the walk going until each held tile is counted; the walk's own result is not
    // needed.
    return false;
  });
  return DefenceRestsWith(unit, held, player, gameState);
}

bool PathTileExtension::IsPathTile(const Tile& tile, const GameState& gameState, const AiPlayer&) {
  return gameState.Map->PathTiles.Contains(tile);
}

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
