#pragma once
// Gathering a resource or an environment resource of a tile the player owns: paid and applied
// at once; the player gets coins, the city owning the tile food, and the tile loses (or, for a
// mountain or a great tree, lowers) what was gathered.
#include <cstdint>
#include <memory>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules::Terraforming {

enum class ResourceGatheringBlockReason : std::int32_t {
  Ok = 0,
  NoCoins = 1,
  NoCity = 2,
  NoAvailableAction = 3,
  Other = 4
};

TORVANE_ENUM(ResourceGatheringBlockReason, "Torvane.CoreGameLogic.CoreRules.Terraforming.ResourceGatheringBlockReason",
             "Torvane.CoreGameLogic", {ResourceGatheringBlockReason::Ok, "Ok"},
             {ResourceGatheringBlockReason::NoCoins, "NoCoins"}, {ResourceGatheringBlockReason::NoCity, "NoCity"},
             {ResourceGatheringBlockReason::NoAvailableAction, "NoAvailableAction"},
             {ResourceGatheringBlockReason::Other, "Other"});

class ResourceGatheringRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;
  using GatheringType = CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;

  struct ResourceGatheringRulesDetail {
    std::int32_t Food = 0;
    std::int32_t Coin = 0;
    std::int32_t Cost = 0;
    bool IsEnvironmentResource = false;
    std::shared_ptr<CommonsEntity::CoreGame::City> City;
    bool CityLevelUp = false;
    CommonsEntity::Map::EnviromentResourceTypeEnum ResultEnvironmentResourceType =
        CommonsEntity::Map::EnviromentResourceTypeEnum::None;
    CommonsEntity::Map::ResourceTypeEnum ResultResourceType = CommonsEntity::Map::ResourceTypeEnum::None;
  };

  ResourceGatheringRules() = delete;

  // Coins, then a city owning the tile, then the action among the tile's, then its
  // availability (a unit of another player that moved this round does not hold the tile).
  static bool Validate(const GameState& state, const PlayerId& playerId, GatheringType type, const Tile& tile,
                       ResourceGatheringBlockReason& reason);
  // Checks nothing: validate first.
  static ResourceGatheringRulesDetail ResourceGathering(GameState& state, const PlayerId& playerId, GatheringType type,
                                                        const Tile& tile);
  // Changes the tile for the gathering; `environment` tells whether the environment resource changed.
  static void UpdateMapData(GameState& state, const Tile& tile, GatheringType type, bool& environment);
  // What gathering would yield, with nothing changed.
  static ResourceGatheringRulesDetail GetPotentialBenefits(const GameState& state, const PlayerId& playerId,
                                                           GatheringType type, const Tile& tile);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Terraforming
