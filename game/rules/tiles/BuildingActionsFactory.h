#pragma once
// The actions a player's own building offers: a port recruits water units, and every building
// can be taken apart.
#include <memory>
#include <vector>

#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class Building;
class GameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class UserAction;

class BuildingActionsFactory {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;

  BuildingActionsFactory() = delete;

  // For a port its water recruitments first, then the disassembly (costing nothing here).
  static std::vector<std::shared_ptr<UserAction>> GetBuildingActions(
      const GameState& state, const PlayerId& playerId,
      const std::shared_ptr<CommonsEntity::CoreGame::Building>& building);
  // The player has the action's coins and no unit of another player (moved or not) stands on
  // the building's tile.
  static bool IsBuildingActionAvailable(const UserAction& action, const GameState& state, const PlayerId& playerId);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
