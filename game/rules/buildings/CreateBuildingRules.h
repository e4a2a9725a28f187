#pragma once
// Building on a tile of one of the player's city territories: the check, the construction
// (cost, creation coins and food, cleared resources) and the preview of what it would yield.
#include <cstdint>
#include <memory>

#include "data_keepers/Guid.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "rules/tiles/ActionBlockReason.h"

namespace Torvane::CommonsEntity::CoreGame {
class Building;
class City;
class GameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules::BuildingRules {

class CreateBuildingRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;
  using BuildingTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;

  struct CreateBuildingDetail {
    std::int32_t Cost = 0;
    std::int32_t FoodForCreate = 0;
    std::int32_t FoodPerTurn = 0;  // preview only
    std::int32_t CoinsForCreate = 0;
    std::int32_t CoinsPerTurn = 0;  // preview only
    bool RemoveResource = false;
    bool RemoveEnvResource = false;
    std::shared_ptr<CommonsEntity::CoreGame::Building> Building;
    std::shared_ptr<CommonsEntity::CoreGame::City> City;
    bool CityLevelUp = false;
  };

  CreateBuildingRules() = delete;

  // NoFitAction when the tile does not offer the type; else the catalogue's availability, where
  // a unit of another player that moved this round does not hold the tile.
  static bool ValidateBuilding(const GameState& state, const PlayerId& playerId, BuildingTypeEnum type,
                               const Tile& tile, ActionBlockReason& reason);
  // Builds with the given id in the city owning the tile. Checks nothing: validate first.
  static CreateBuildingDetail CreateBuilding(GameState& state, const PlayerId& playerId, BuildingTypeEnum type,
                                             const Tile& tile, const Common::Guid& buildingId);
  // What building would yield, with nothing changed.
  static CreateBuildingDetail GetPotentialBenefits(const GameState& state, const PlayerId& playerId,
                                                   BuildingTypeEnum type, const Tile& tile,
                                                   const Common::Guid& buildingId);
  // A new building of the type on the tile with a fresh id.
  static std::shared_ptr<CommonsEntity::CoreGame::Building> GenerateBuilding(BuildingTypeEnum type, const Tile& tile);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::BuildingRules
