#pragma once
// Every tile a unit may move to this round with one path to each, and the water tiles it could
// have entered with one more technology. Movement is a budget of points (the unit's Speed) spent
// step by step on the eight-way grid: forests and hills cost 2, other tiles 1, a road step 0.75
// when the walk started on a road and the tiles are the owner's or nobody's; entering water
// from land (or a coast from water) or the round-start tile of an enemy unit ends the walk.
//
// The answer is the one an exhaustive walk over every step sequence gives (end tiles in the
// order the walk first reaches them, for each the walk's first shortest sequence, or the first
// shortest one along the start's row or column for a tile on that line); see the source for how
// the walk is pruned without changing it. One calculator per query.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/enums/UnitTypeEnum.h"
#include "model/state/Tile.h"
#include "rules/units/ReasonBlockingMoveToCell.h"
#include "rules/units/UnitPaths.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
class TileSet;
class Unit;
class UnitAttribute;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class UnitAvailablePaths {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;

  static constexpr float ValTreeCell = 2.0f;
  static constexpr float ValHillCell = 2.0f;
  static constexpr float ValRoadCell = 0.75f;
  static constexpr float ValOtherCell = 1.0f;

  // From the unit's position; empty when the unit was created or has moved this round.
  UnitPaths GetAllPathsForUnit(const CommonsEntity::CoreGame::GameState& gameState,
                               const CommonsEntity::CoreGame::Unit& unit);
  // From `start` (the bots pass the round-start position); `unitType` is not used. When the
  // start is not the unit's position, a last path leads from the position back to the start.
  UnitPaths GetAllPathsForUnit(const CommonsEntity::CoreGame::GameState& gameState,
                               const CommonsEntity::CoreGame::Unit& unit,
                               CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum unitType, const Tile& start);

  // The end points of GetAllPathsForUnit(gameState, unit, type, start)'s paths in their order,
  // from the same walk without the paths and the technology hints (the refusal lists as there).
  // Checked builds make the full search of a new calculator too and fail with std::logic_error
  // when its ends differ.
  std::vector<Tile> ReachableEndTiles(const CommonsEntity::CoreGame::GameState& gameState,
                                      const CommonsEntity::CoreGame::Unit& unit, const Tile& start);

  // Whether GetAllPathsForUnit(gameState, unit) would have a path ending on `target`, answered
  // by a search that stops there; nothing is appended to the refusal lists.
  bool CanReach(const CommonsEntity::CoreGame::GameState& gameState, const CommonsEntity::CoreGame::Unit& unit,
                const Tile& target);

  // Whether the unit may step onto the tile with `budget` points left before the step, and
  // why not. Uses the lists of the last query; a refusal for want of Fishing or Sailing appends
  // the tile to BlockWaterTiles or BlockDeepWaterTiles.
  bool IsTilePassability(const CommonsEntity::CoreGame::UnitAttribute& attribute, const Tile& tile, float budget,
                         ReasonBlockingMoveToCell& reason);
  // A land tile with water on at least one of its in-map neighbours (map of the last query).
  bool IsCoastTile(const Tile& tile) const;
  // Not moved this round, sharing its tile with other units (or none), and one of them (or
  // the unit) has melee damage.
  static bool IsUnitLockInFight(const CommonsEntity::CoreGame::GameState& gameState,
                                const CommonsEntity::CoreGame::Unit& unit);

  // The state of the last query. Every search looks only at the units in its window (the tiles
  // its walk can visit), asked of the players' indexes of units by tile: the unit lists hold
  // those, in tile order.
  const CommonsEntity::CoreGame::GameState* GS = nullptr;
  std::shared_ptr<CommonsEntity::CoreGame::Player> TargetPlayer;
  const CommonsEntity::CoreGame::Unit* TargetUnit = nullptr;
  std::shared_ptr<CommonsEntity::CoreGame::UnitAttribute> TargetUnitAtrAttribute;
  std::vector<Tile> ListPort;
  std::vector<Tile> ListEnemyUnit;
  std::vector<Tile> ListStartPositionEnemyUnit;
  std::vector<Tile> ListMeUnit;
  // The owner's visible territory (not a copy).
  const CommonsEntity::CoreGame::TileSet* VisibleTiles = nullptr;
  // Tiles refused for want of Fishing, and deep water refused for want of Sailing. A search
  // records each tile once, when it is first refused; IsTilePassability appends every refusal.
  std::vector<Tile> BlockWaterTiles;
  std::vector<Tile> BlockDeepWaterTiles;

 private:
  class Search;

  // GS, TargetUnit, TargetUnitAtrAttribute and TargetPlayer for a query about the unit.
  void Target(const CommonsEntity::CoreGame::GameState& gameState, const CommonsEntity::CoreGame::Unit& unit);
  // ListPort of TargetPlayer.
  void ListPorts();
  // The lists for `search` of the unit (after Target); false when the unit is locked in a fight
  // (no paths).
  bool BeginSearch(const CommonsEntity::CoreGame::GameState& gameState, const CommonsEntity::CoreGame::Unit& unit,
                   const Search& search);
  // A unit that may not move this round although its search runs.
  static bool Stays(const CommonsEntity::CoreGame::Unit& unit);

  // ListMeUnit, ListEnemyUnit and ListStartPositionEnemyUnit inside the search's window, from the
  // players' indexes, and how many units share the unit's tile (`sharing`) and whether one of them
  // has melee damage (`melee`).
  void ListUnitsNear(const CommonsEntity::CoreGame::GameState& gameState, const Search& search,
                     const CommonsEntity::CoreGame::Unit& unit, std::size_t& sharing, bool& melee);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
