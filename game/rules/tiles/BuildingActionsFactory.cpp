/*
 * Lists what a building offers its player and tells whether one such action can be taken now.
 * Listing looks at neither coins nor enemies; that is left to the availability check, which
 * callers run per action.
 */
#include "rules/tiles/BuildingActionsFactory.h"

#include "model/queries/GameStateExtention.h"
#include "model/state/city/Building.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/tiles/UserAction.h"
#include "rules/units/CityActionFactory.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity::CoreGame;

std::vector<std::shared_ptr<UserAction>> BuildingActionsFactory::GetBuildingActions(
    const GameState& state, const PlayerId& playerId, const std::shared_ptr<Building>& building) {
  std::vector<std::shared_ptr<UserAction>> list;
  if (building->TypeBuilding == CoreGameEnums::BuildingTypeEnum::Port) {
    CityActionFactory::AddAvalibleToBuildUnitToList(state, list, true, playerId);
  }
  auto disassemble = std::make_shared<BuildingAction>();
  disassemble->ActionType = BuildingActionEnum::Disassemble;
  disassemble->Building = building;
  // With a cost of 0 the coin test below passes even for a player with no coins.
  disassemble->Cost = 0;
  list.push_back(std::move(disassemble));
  return list;
}

bool BuildingActionsFactory::IsBuildingActionAvailable(const UserAction& action, const GameState& state,
                                                       const PlayerId& playerId) {
  const Player& player = *GameStateExtention::GetPlayer(state, playerId);
  if (player.Coins.GetValue() < action.Cost) return false;
  const auto* onBuilding = dynamic_cast<const BuildingAction*>(&action);
  // An action that is not a BuildingAction, or that carries no building, gives no tile to look at
  // here, so the coins alone decide.
  if (onBuilding == nullptr || !onBuilding->Building) return true;
  std::shared_ptr<Unit> enemy;
  return !GameStateExtention::HasEnemyUnitOnTile(state, playerId, onBuilding->Building->Position, enemy, true);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
