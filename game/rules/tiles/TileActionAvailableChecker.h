#pragma once
// Whether a player may take a tile action now, with the first reason that stops it, and the
// technology tests of the tile actions (in the match, and from the technologies a player
// brought from the meta game, which the client uses to decide whether to show an action).
#include <cstdint>
#include <memory>
#include <vector>

#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "rules/tiles/ActionBlockReason.h"

namespace Torvane::CommonsEntity::CoreGame {
class BuildingAttribute;
class City;
class GameState;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class TileAction;

class TileActionAvailableChecker {
 public:
  using BuildingTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
  using ResourceGatheringTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using TerraformingTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum;
  using Player = CommonsEntity::CoreGame::Player;

  TileActionAvailableChecker() = delete;

  // Checks, in order: the kind's own tests (technology; for gathering a building of the city on
  // the tile; for building the city, its level, the limit and the neighbours), then the coins,
  // then a unit of another player on the tile (with isMovedUnitTakeTile false a unit that moved
  // this round does not count). The reason is always written.
  static bool IsAvailableAction(const TileAction& action, const CommonsEntity::CoreGame::GameState& state,
                                const CommonsEntity::CoreGame::PlayerId& playerId, ActionBlockReason& reason,
                                bool isMovedUnitTakeTile);

  // IsAvailableAction for many actions of one player on one tile, on a state that does not change
  // between the questions: the player, the city whose territory holds the tile, that city's
  // building on it and another player's unit on it are looked up once, at the first question
  // that needs them. An action on another tile is judged afresh. A missing player fails at
  // construction (std::out_of_range), as IsAvailableAction does.
  class OnTile {
   public:
    OnTile(const CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::PlayerId& playerId,
           const CommonsEntity::CoreGame::Tile& tile, bool isMovedUnitTakeTile);
    bool IsAvailable(const TileAction& action, ActionBlockReason& reason);

   private:
    // The city of the player whose territory holds the tile (City::None() when none).
    const std::shared_ptr<CommonsEntity::CoreGame::City>& TerritoryCity();
    bool CityBuildingOnTile();
    bool EnemyUnitOnTile();

    const CommonsEntity::CoreGame::GameState& state_;
    const CommonsEntity::CoreGame::PlayerId& playerId_;
    CommonsEntity::CoreGame::Tile tile_;
    bool isMovedUnitTakeTile_;
    const Player& player_;
    std::shared_ptr<CommonsEntity::CoreGame::City> city_;
    bool cityKnown_ = false;
    // -1: not asked yet, else the answer.
    std::int8_t cityBuilding_ = -1;
    std::int8_t enemy_ = -1;
  };

  static TechnologyEnum GetResourceGatheringTechnology(ResourceGatheringTypeEnum type);
  static TechnologyEnum GetTerraformingTechnology(TerraformingTypeEnum type);

  static bool IsResourceGatheringTechnologyResearched(const Player& player, ResourceGatheringTypeEnum type);
  static bool IsTerraformingTechnologyResearched(const Player& player, TerraformingTypeEnum type);
  static bool IsBuildingTechnologyResearched(const Player& player,
                                             const CommonsEntity::CoreGame::BuildingAttribute& attribute);
  static bool IsRoadsTechnologyResearched(const Player& player);

  static bool IsResourceGatheringMetaTechnologyResearched(const Player& player, ResourceGatheringTypeEnum type);
  static bool IsTerraformingMetaTechnologyResearched(const Player& player, TerraformingTypeEnum type);
  static bool IsBuildingMetaTechnologyResearched(const Player& player,
                                                 const CommonsEntity::CoreGame::BuildingAttribute& attribute);
  static bool IsRoadsMetaTechnologyResearched(const Player& player);

  // A limit below 1 is no limit; otherwise whether the city already has that many of the type.
  static bool ExceedsBuildingLimitPerCity(const CommonsEntity::CoreGame::City& city,
                                          const CommonsEntity::CoreGame::BuildingAttribute& attribute,
                                          BuildingTypeEnum type);
  // An empty list is satisfied; otherwise whether one of the player's buildings on the ring
  // around the tile has one of the types.
  static bool HaveAdjacentRequredBuilding(const CommonsEntity::CoreGame::GameState& state,
                                          const CommonsEntity::CoreGame::Tile& tile, const Player& player,
                                          const std::vector<BuildingTypeEnum>& requiredTypes);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
