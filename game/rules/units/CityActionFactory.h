#pragma once
// The recruitment actions of a player: every kind it may recruit on land (the city menu) or on
// water (a port), with its cost, and whether one is allowed now.
#include <memory>
#include <optional>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/state/PlayerId.h"
#include "rules/units/ActionBlockReasonCreateUnit.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class CreateUnitAction;
class UserAction;

class CityActionFactory {
 public:
  using City = CommonsEntity::CoreGame::City;
  using GameState = CommonsEntity::CoreGame::GameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using UserActionList = std::vector<std::shared_ptr<UserAction>>;

  CityActionFactory() = delete;

  // The land kinds the player may recruit, in kind order (`city` is not read).
  static std::vector<std::shared_ptr<CreateUnitAction>> GetCreateUnitActions(const GameState& gameState,
                                                                             const City& city, const PlayerId& playerId);
  // Appends an action for every kind, in ascending kind order, that players may recruit and
  // whose water-ness is `water`, at the player's level of the kind.
  static void AddAvalibleToBuildUnitToList(const GameState& gameState, UserActionList& list, bool water,
                                           const PlayerId& playerId);
  // CreateUnitRules::Validate for the action's kind in the city (at the port when given).
  static bool IsCreateUnitActionAvailable(const CreateUnitAction& action, const GameState& gameState,
                                          const PlayerId& playerId, const City& city,
                                          const std::optional<Common::Guid>& buildingId,
                                          ActionBlockReasonCreateUnit& reason);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
