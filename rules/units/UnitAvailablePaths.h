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
  // from the same walk without the paths and the technology hints (the refusal lists and the
  // kept units as there). Checked builds make the full search of a new calculator too and fail
  // with std::logic_error when its ends differ.
  std::vector<Tile> ReachableEndTiles(const CommonsEntity::CoreGame::GameState& gameState,
                                      const CommonsEntity::CoreGame::Unit& unit, const Tile& start);

  // Whether GetAllPathsForUnit(gameState, unit) would have a path ending on `target`, answered
  // by a search that stops there and looks only at the units near the unit (asked of the
  // players' indexes of units by tile). The lists below then hold only what lies near the unit,
  // in tile order, and nothing is appended to the refusal lists. Not for a calculator that keeps
  // the other players' units (std::logic_error).
  bool CanReach(const CommonsEntity::CoreGame::GameState& gameState, const CommonsEntity::CoreGame::Unit& unit,
                const Tile& target);

  // For a caller that asks one calculator about many units of one player: when set, a query
  // for the same state and owner as the last one that walked the other players' units takes
  // ListEnemyUnit and ListStartPositionEnemyUnit (and those units' melee) from then instead of
  // walking them again, and the owner of every tile (for road prices) once it was needed. The
  // caller promises that no unit of another player was added, removed or moved and no player's
  // owned territory changed in between; checked builds walk them anyway and fail with
  // std::logic_error when the promise was broken. The paths are those of a new calculator (the
  // lists, ListMeUnit included, are set even for a unit locked in a fight). Clearing it forgets
  // what was kept.
  void KeepOtherPlayersUnits(bool keep) {
    keepOthers_ = keep;
    if (!keep) othersOf_ = nullptr;
  }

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

  // The state of the last query.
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
  // Target and the lists for a search of every path from a tile; false when the unit is locked
  // in a fight (no paths).
  bool BeginSearch(const CommonsEntity::CoreGame::GameState& gameState, const CommonsEntity::CoreGame::Unit& unit);
  // A unit that may not move this round although its search runs.
  static bool Stays(const CommonsEntity::CoreGame::Unit& unit);

  // ListMeUnit, ListEnemyUnit and ListStartPositionEnemyUnit inside the search's window, from the
  // players' indexes, and how many units share the unit's tile (`sharing`) and whether one of them
  // has melee damage (`melee`).
  void ListUnitsNear(const CommonsEntity::CoreGame::GameState& gameState, const Search& search,
                     const CommonsEntity::CoreGame::Unit& unit, std::size_t& sharing, bool& melee);

  // Fills ListEnemyUnit, ListStartPositionEnemyUnit (and othersMelee_ when keeping them) from
  // the state: the units of the players other than TargetPlayer, in walk order.
  void WalkOtherPlayersUnits(const CommonsEntity::CoreGame::GameState& gameState);
  // IsUnitLockInFight from the count of the own units on the unit's tile and whether one of them
  // has melee damage, and the kept lists of the others'.
  bool IsLockedByKeptUnits(const CommonsEntity::CoreGame::Unit& unit, std::size_t sharing, bool melee);

  bool keepOthers_ = false;
  // The state and owner the other players' lists were walked for (null: none yet).
  const CommonsEntity::CoreGame::GameState* othersOf_ = nullptr;
  const CommonsEntity::CoreGame::Player* othersOwner_ = nullptr;
  // Per entry of ListEnemyUnit: whether that unit has melee damage.
  std::vector<bool> othersMelee_;
  // While the lists are kept: per map tile (x * height + y) whether it is TargetPlayer's or
  // nobody's (IsMeOrNeutralTile; 0 where not), made at the first query that needs it.
  const std::vector<std::uint8_t>& KeptOwnTiles();
  std::vector<std::uint8_t> ownTiles_;
  bool ownTilesKept_ = false;
  // While the lists are kept: per map tile whether a kept unit stands there (kOtherStands) or
  // began the round there (kOtherStarted), made at the first query that needs it.
  static constexpr std::uint8_t kOtherStands = 1, kOtherStarted = 2;
  const std::vector<std::uint8_t>& KeptOthersMarks();
  std::vector<std::uint8_t> othersMarks_;
  bool othersMarksKept_ = false;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
