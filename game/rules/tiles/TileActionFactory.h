#pragma once
// The tile actions a tile offers a player: gathering its resources, building, terraforming,
// laying a road and taking a building apart. Reads the state only; every answer is a new list.
// A player id missing from the state, or a kind missing from its settings table, fails with
// the lookup's std::out_of_range.
#include <memory>
#include <vector>

#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::Map {
class Cell;
}

namespace Torvane::CoreGameLogic::CoreRules {

class DisassembleBuildingAction;
class TileAction;

class TileActionFactory {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;
  using ActionList = std::vector<std::shared_ptr<TileAction>>;

  TileActionFactory() = delete;

  // Empty unless the player owns the tile; else its gathering, building and terraforming actions.
  static ActionList GetPossibleActionsOnTile(const GameState& state, const PlayerId& playerId, const Tile& tile);
  // The possible actions that IsAvailableAction allows (units that moved still hold the tile).
  static ActionList GetAvailableActionsOnTile(const GameState& state, const PlayerId& playerId, const Tile& tile);
  // On a visible tile its gathering and building actions; then a road where one may be laid.
  static ActionList GetPotentialActionsOnTile(const GameState& state, const PlayerId& playerId, const Tile& tile);

  static ActionList GetResourceGatheringActions(const GameState& state, const PlayerId& playerId, const Tile& tile);
  // Building kinds in settings order. A tile outside the map offers none.
  static ActionList GetBuildingActions(const GameState& state, const PlayerId& playerId, const Tile& tile);
  static ActionList GetTerraformingActions(const GameState& state, const PlayerId& playerId, const Tile& tile);
  // Appends the road action when a road may be laid on the tile.
  static void AddRoadActions(ActionList& list, const GameState& state, const PlayerId& playerId, const Tile& tile);

  // False when the player's first building on the tile needs the cell's resource or
  // environment resource (a building never loses what it stands on). The gathering list asks
  // this per kind: a resource the building does not need can still be gathered.
  static bool BuildingNotDependOnCell(const GameState& state, const PlayerId& playerId, const Tile& tile,
                                      const CommonsEntity::Map::Cell& cell);
  // Whether the player prepared a terraforming of the tile this round.
  static bool IsTerraformingTiles(const GameState& state, const PlayerId& playerId, const Tile& tile);

  // For each building of the city, in its order, the disassembly the player may take now.
  static std::vector<std::shared_ptr<DisassembleBuildingAction>> GetAvailableDisassembleActions(
      const GameState& state, const PlayerId& playerId, const CommonsEntity::CoreGame::City& city);
  // True with the action when a building of the player stands on the tile and the player has
  // the coins its disassembly costs; otherwise false and an empty action.
  static bool ValidateIsDisassembleBuildingActionAvailable(const GameState& state, const PlayerId& playerId,
                                                           const Tile& tile,
                                                           std::shared_ptr<DisassembleBuildingAction>& action);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
